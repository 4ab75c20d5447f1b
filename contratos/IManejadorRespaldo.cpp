#include "IManejadorRespaldo.h"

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

IManejadorRespaldo::Fabrica& fabrica() {
  static IManejadorRespaldo::Fabrica f;
  return f;
}
}  // namespace

IManejadorRespaldo::~IManejadorRespaldo() = default;

std::unique_ptr<IManejadorRespaldo> IManejadorRespaldo::crear() {
  if (fabrica()) {
    if (auto m = fabrica()()) return m;
  }
  return std::make_unique<ManejadorRespaldoNoDisponible>();
}

void IManejadorRespaldo::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
