/*
 * Fallback bodies for the account operations: each hands ServicioVecino the Spanish name of its
 * feature and leaves the context it received unused. The bool operations return the result of that
 * notice as their own, so it decides whether the caller takes the account as changed. The void
 * ones drop it. An implementation can override one operation and keep these bodies for the rest.
 */
#include "cuentas/IOperacionesEstadoCuenta.h"

#include "ServicioVecino.h"

QString IOperacionesEstadoCuenta::TextoNoDisponible(const QString& que) {
  return ServicioVecino::textoNoDisponible(que);
}

// The key is zeroed before the notice, so the caller cannot take an old value for a new
// movement's. `adelanto` is tested first: an advance gets the advance text whether `debito` is
// true or false.
bool IOperacionesEstadoCuenta::NuevaNota(const Contexto&, const Nota& nota, qint32& idMovimientoNuevo) {
  idMovimientoNuevo = 0;
  if (nota.adelanto) return ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de adelantos"));
  return ServicioVecino::avisarNoDisponible(nota.debito ? QStringLiteral("La nota de débito de la cuenta")
                                                        : QStringLiteral("La nota de crédito de la cuenta"));
}

bool IOperacionesEstadoCuenta::Pagar(const Contexto&, const Pago&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El pago a cuenta"));
}

// `anular` picks just the wording here: true names the voiding of payments, false their reprint.
bool IOperacionesEstadoCuenta::ReimprimirAnularPago(const Contexto&, bool anular) {
  return ServicioVecino::avisarNoDisponible(anular ? QStringLiteral("La anulación de pagos")
                                                   : QStringLiteral("La reimpresión de pagos"));
}

bool IOperacionesEstadoCuenta::EliminarMovimiento(const Contexto&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La eliminación de movimientos"));
}

bool IOperacionesEstadoCuenta::CambiarFechaVencimiento(const Contexto&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El cambio de fecha de vencimiento"));
}

bool IOperacionesEstadoCuenta::CambiarConcepto(const Contexto&, const QString&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El cambio de concepto"));
}

bool IOperacionesEstadoCuenta::CambiarRetenciones(const Contexto&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El cambio de retenciones"));
}

bool IOperacionesEstadoCuenta::AplicarProntoPago(const Contexto&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El descuento por pronto pago"));
}

void IOperacionesEstadoCuenta::ImprimirMovimiento(const Contexto&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión del movimiento"));
}

void IOperacionesEstadoCuenta::MostrarDesgloseImpuesto(const Contexto&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El desglose de impuestos"));
}

// The bool stays unnamed because the notice is the same for one party or for all.
void IOperacionesEstadoCuenta::EmitirEstadoCuenta(const Contexto&, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El estado de cuenta"));
}

void IOperacionesEstadoCuenta::PlanificacionCobranzas(const Contexto&, qint32) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La planificación de cobranzas"));
}
