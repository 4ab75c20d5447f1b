/*
 * Fallback for the cash windows: each method opens no window and only passes the name of the
 * requested feature to ServicioVecino's notice.
 */
#include "caja/IVentanasCaja.h"

#include "ServicioVecino.h"

namespace {

class VentanasCajaNoDisponibles : public IVentanasCaja {
 public:
  bool ConfirmarReferenciaDuplicada(QWidget*, const QString&, const std::vector<MovimientoBanco>&) override {
    // The notice's result is the answer, which VerificarReferenciaBancariaDuplicada hands on
    // unchanged.
    return ServicioVecino::avisarNoDisponible(QStringLiteral("El chequeo de movimientos bancarios duplicados"));
  }
  void MostrarPlanillaDeposito(QWidget*) override {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La planilla de depósito"));
  }
  void MostrarPagosVenta(qint32, const Monto&) override {
    ServicioVecino::avisarNoDisponible(QStringLiteral("Los detalles del pago de una venta"));
  }
};

}  // namespace

// The object holds no state, so each call can make a new one.
std::shared_ptr<IVentanasCaja> IVentanasCaja::CrearRespaldo() { return std::make_shared<VentanasCajaNoDisponibles>(); }
