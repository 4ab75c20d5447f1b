#include "cuentas/ColumnasProveedorCuentas.h"

#include "ColumnasProveedor.h"

void RegistrarColumnasProveedorCuentas() {
  // A payment belongs to the supplier whose movements its lines pay, so it
  // is found through them while they still carry the supplier.
  ColumnasProveedor::Registrar(
      {ColumnasProveedor::kPagosCuenta, QStringLiteral("PagosCuenta"), QStringLiteral("idProveedor"), true, true,
       QStringLiteral("idPagoCuenta IN (SELECT D.idPagoCuenta FROM PagosCuenta_Detalle D INNER JOIN MovimientoCuenta M "
                      "ON M.idMovimientoCuenta = D.idMovimientoCuenta WHERE M.idProveedor = ?)")});
  ColumnasProveedor::Registrar({ColumnasProveedor::kMovimientoCuenta, QStringLiteral("MovimientoCuenta"),
                                 QStringLiteral("idProveedor"), true, true, {}});
  ColumnasProveedor::Registrar({ColumnasProveedor::kRetencionesPagos, QStringLiteral("PagosCuentaRetenciones"),
                                 QStringLiteral("idProveedor"), false, false, {}});
}
