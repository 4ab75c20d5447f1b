/*
 * Registers the supplier column of the cash movement table in the shared list of supplier columns.
 */
#include "caja/ColumnasProveedorCaja.h"

#include "ColumnasProveedor.h"

void RegistrarColumnasProveedorCaja() {
  ColumnasProveedor::Registrar({ColumnasProveedor::kMovimientoCaja, QStringLiteral("MovimientoCaja"),
                                 QStringLiteral("idProveedor"), true, true, {}});
}
