/*
 * Answers for a fiscal printer when none is installed: it reports type -1 and no last number, and
 * a print attempt warns the user and returns a failed result.
 */
#include "fiscal/IImpresoraFiscalVenta.h"

#include "ServicioVecino.h"

namespace {

class ImpresoraFiscalNoDisponible : public IImpresoraFiscalVenta {
 public:
  qint32 Tipo() override { return -1; }
  bool Compartir() override { return false; }
  std::optional<bool> PermiteDescuentoGlobal() override { return std::nullopt; }
  bool SoportaDevolucionMontoCero() override { return false; }
  bool SoportaCambioMercancia() override { return false; }
  bool CorrelativoAutomatico(qint32) override { return true; }
  QString NumeroSerialImpresora() override { return {}; }
  std::optional<qint32> UltimoNumeroImpreso(qint32) override { return std::nullopt; }
  void Accion(qint32) override {}
  Resultado Imprimir(const Pedido&) override {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresora fiscal"));
    Resultado r;
    // The other fields keep their defaults, so ImpresionFiscalOK is false and NumeroCF is -1;
    // clearing this one tells the caller not to offer another attempt.
    r.PuedeReintentarImpresionFiscal = false;
    return r;
  }
};

}  // namespace

std::shared_ptr<IImpresoraFiscalVenta> IImpresoraFiscalVenta::CrearRespaldo() {
  return std::make_shared<ImpresoraFiscalNoDisponible>();
}
