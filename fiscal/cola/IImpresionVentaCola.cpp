#include "cola/IImpresionVentaCola.h"

#include "ServicioVecino.h"

namespace {

class ImpresionColaNoDisponible : public IImpresionVentaCola {
 public:
  Resultado Imprimir(qint32, bool) override {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresora fiscal"));
    // Impreso and Descartar are both false here, which makes the queue server release the entry
    // and pause.
    return {};
  }
  QString NumeroSerialImpresora() override { return {}; }
  std::optional<qint32> UltimoNumeroImpreso(qint32) override { return std::nullopt; }
  bool ConocerImpresora() override { return false; }
  bool RegistrarImpreso(qint32, bool, qint32, qint32, const QString&) override { return false; }
  bool Resetear() override { return ServicioVecino::avisarNoDisponible(QStringLiteral("La impresora fiscal")); }
  bool ReporteZ() override { return ServicioVecino::avisarNoDisponible(QStringLiteral("La impresora fiscal")); }
};

}  // namespace

std::shared_ptr<IImpresionVentaCola> IImpresionVentaCola::CrearRespaldo() {
  return std::make_shared<ImpresionColaNoDisponible>();
}
