/*
 * Adds the idProveedor columns of the two goods tables to the ColumnasProveedor registry; nothing
 * is registered until the function runs.
 */
#include "entradas/ColumnasProveedorEntradas.h"

#include "ColumnasProveedor.h"

void RegistrarColumnasProveedorEntradas() {
  ColumnasProveedor::Registrar({ColumnasProveedor::kIngresoMercancia, QStringLiteral("IngresoMercancia"),
                                 QStringLiteral("idProveedor"), true, true, {}});
  // Exits live in their own table, so the entries' registration does not cover them.
  ColumnasProveedor::Registrar({ColumnasProveedor::kEgresoMercancia, QStringLiteral("EgresoMercancia"),
                                 QStringLiteral("idProveedor"), true, true, {}});
}
