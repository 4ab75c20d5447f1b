/*
 * Builds the query text for the units of an item on sale in an inventory, with both codes written
 * in as literals through the dialect's Strg.
 */
#include "precios/PresentacionesVenta.h"

#include "clsSQLSyntaxEngine.h"

QString PresentacionesVenta::Consulta(const QString& idItem, const QString& inventario, const clsSQLSyntaxEngine& s) {
  return QStringLiteral(
             "SELECT V.idUnidad, U.Descripcion FROM VistaItemsUnidades V INNER JOIN Unidades U ON U.idUnidad = "
             "V.idUnidad WHERE V.Inv = ") +
         s.Strg(inventario, false) + QStringLiteral(" AND V.idItem = ") + s.Strg(idItem, false) +
         QStringLiteral(" AND V.DisponibleVenta = ") + s.sTrue() + QStringLiteral(" ORDER BY V.EsPrincipal DESC, V.idUnidad");
}
