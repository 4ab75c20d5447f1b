/*
 * Registers the Compras column idProveedor in ColumnasProveedor under the key kCompras.
 */
#include "compras/ColumnasProveedorCompras.h"

#include "ColumnasProveedor.h"

void RegistrarColumnasProveedorCompras() {
  ColumnasProveedor::Registrar({ColumnasProveedor::kCompras, QStringLiteral("Compras"), QStringLiteral("idProveedor"),
                                 true, true, {}});
}
