#include "FabricaManejadorRespaldo.h"

#include "ServicioVecino.h"

namespace {
const QString kQue = QStringLiteral("El respaldo simple de datos");

class ManejadorRespaldoNoDisponible : public IManejadorRespaldo {
 public:
  void DatosCompania(const QString&, const QString&) override {}
  bool SetCadenaConexion(const QString&, const QString&) override { return false; }
  bool Implementado() override { return ServicioVecino::avisarNoDisponible(kQue); }
  bool RequiereReiniciarParaBackup() override { return false; }
  void SetPermisos(bool, bool) override {}
  bool VentanaRespaldoDB(const QString&, bool) override { return ServicioVecino::avisarNoDisponible(kQue); }
};
}  // namespace

std::unique_ptr<IManejadorRespaldo> FabricaManejadorRespaldo::Crear() const {
  if (crear_) {
    if (auto m = crear_()) return m;
  }
  return std::make_unique<ManejadorRespaldoNoDisponible>();
}
