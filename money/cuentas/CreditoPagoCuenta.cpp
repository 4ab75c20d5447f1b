/*
 * Keeps the credit a payment uses under a ceiling: each figure is worked out afresh from the
 * chosen lines' totals, and the room left is passed on as the cap when credits are added.
 */
#include "cuentas/CreditoPagoCuenta.h"

CreditoPagoCuenta::CreditoPagoCuenta() { lineas_.SetUtilizarCredito(true); }

Monto CreditoPagoCuenta::TotalCredito() const {
  const auto t = lineas_.Totales();
  return t.PagoSinImpuestos + t.PagoImpuestos;
}

Monto CreditoPagoCuenta::RetencionesCredito() const {
  const auto t = lineas_.Totales();
  return t.RetencionesMonto + t.RetencionesImpuesto;
}

Monto CreditoPagoCuenta::Disponible() const {
  const Monto d = maximo_ - NetoCredito();
  return d < Monto() ? Monto() : d;
}

clsRenglonPagoACuenta::Agregado CreditoPagoCuenta::Agregar(clsDB& db, const SesionCaja& sesion, QWidget* propietario) {
  if (!(Monto() < Disponible())) return clsRenglonPagoACuenta::Agregado::NoAplicable;
  return lineas_.FormAgregarPago(db, sesion, propietario, true, Disponible(), 0, false);
}

void CreditoPagoCuenta::AgregarTodosLosPagos(clsDB& db, const SesionCaja& sesion, qint32 idMovimientoCuenta) {
  if (!(Monto() < Disponible())) return;
  // The room is the lines' limit: what the credits already chosen leave.
  const Monto limite = Disponible() + TotalCredito();
  // With a maximum of 100 and 40 gross chosen, 5 of it withheld, the room is 65 and the limit 105.
  lineas_.AutoAgregarPago(db, sesion, true, limite, idMovimientoCuenta);
}
