/*
 * Reads and changes the rows of ProveedoresItem for one inventory, with bound values in every
 * statement. Each change first clears the last error, then checks the edit right, runs its
 * statement and turns the count of rows written into a Resultado. The inventory given at
 * construction goes into every statement, so an object never touches another inventory's links.
 * The statements of the changes are run with the database's own error notice turned off, and the
 * error text is kept for UltimoError instead.
 */
#include "proveedores/EnlacesProveedorItem.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {
// An empty text is bound as a NULL of string type, so a link without a reference holds NULL and
// not an empty string.
QVariant textoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
}  // namespace

// The trim comes first, since outer blanks would otherwise become underscores, and the cut comes
// last, since upper case can lengthen a text ("ß" becomes "SS"). Each inner blank or tab gives its
// own underscore: "  ab 12 x " is stored as "AB_12_X", and two blanks in a row give two
// underscores.
QString EnlacesProveedorItem::NormalizarReferencia(const QString& referencia) {
  QString r = referencia.trimmed().toUpper();
  for (QChar& c : r)
    if (c.isSpace()) c = u'_';
  return r.left(kLongitudReferencia);
}

bool EnlacesProveedorItem::PuedeEditar() {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEdicion, usuario_, QString(), false, false);
}

// The list is emptied before the query, so after a failure the caller holds no links of the item
// shown before. The inner join leaves out a link whose supplier is not in Proveedores, while the
// left join keeps one that has no goods entry yet.
bool EnlacesProveedorItem::Leer(const QString& idItem, QList<EnlaceProveedorItem>& enlaces) {
  enlaces.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT PI.idProveedor, PI.idUnidad, PI.ItemCapaCodigo, P.Descripcion, "
                                       "PI.UltimaEntrada, PI.Referencia, PI.CostoActual, IM.FechaValidacion "
                                       "FROM (Proveedores P INNER JOIN ProveedoresItem PI ON P.idProveedor = "
                                       "PI.idProveedor) LEFT JOIN IngresoMercancia IM ON PI.UltimaEntrada = "
                                       "IM.idIngreso WHERE PI.idItem = ? AND PI.Inv = ? "
                                       "ORDER BY P.Descripcion, PI.idProveedor, PI.idUnidad"),
                        {idItem.trimmed(), inventario_}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    EnlaceProveedorItem e;
    e.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
    e.NombreProveedor = rs.Texto(QStringLiteral("Descripcion"));
    e.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    e.Referencia = rs.Texto(QStringLiteral("Referencia"));
    e.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    // A NULL cost stays an empty optional, which keeps "no cost yet" apart from a cost of zero.
    if (!rs.EsNulo(QStringLiteral("CostoActual")))
      e.CostoActual = Monto::desdeVariant(rs.Valor(QStringLiteral("CostoActual")));
    e.UltimaEntrada = rs.EsNulo(QStringLiteral("UltimaEntrada")) ? 0 : rs.Entero(QStringLiteral("UltimaEntrada"));
    // The date is NULL both for a link without an entry and for an entry that has no validation
    // date; in either case FechaEntrada stays invalid.
    if (!rs.EsNulo(QStringLiteral("FechaValidacion")))
      e.FechaEntrada = rs.Valor(QStringLiteral("FechaValidacion")).toDateTime();
    enlaces << e;
  }
  return true;
}

// A blank supplier is refused before the right is checked, so it gives SinProveedor even to a user
// who may not edit.
EnlacesProveedorItem::Resultado EnlacesProveedorItem::Agregar(const QString& idItem, const QString& idProveedor,
                                                              const QString& referencia) {
  error_.clear();
  const QString proveedor = idProveedor.trimmed();
  if (proveedor.isEmpty()) return Resultado::SinProveedor;
  if (!PuedeEditar()) return Resultado::SinPermiso;
  const QString item = idItem.trimmed();
  // A supplier already linked is refused before the statement, so that no
  // engine has to report it as an error; the key refuses it all the same
  // when two stations add it at once.
  clsRecordset rs;
  // Only a link on the item's main unit counts here: a supplier linked to the item by another unit
  // can still be added.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT PI.idUnidad FROM ProveedoresItem PI INNER JOIN ItemsUnidades U ON "
                                       "U.idItem = PI.idItem AND U.idUnidad = PI.idUnidad WHERE PI.Inv = ? AND "
                                       "PI.idItem = ? AND PI.idProveedor = ? AND U.EsPrincipal = 1"),
                        {inventario_, item, proveedor}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  if (!rs.Eof()) return Resultado::YaEnlazado;
  qint32 filas = 0;
  // The unit is taken from ItemsUnidades by the insert itself. An item without a main unit selects
  // nothing, so the statement succeeds with zero rows and the result is SinUnidadPrincipal.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) "
                         "SELECT ?, idItem, idUnidad, ?, ? FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = 1"),
          &filas, {inventario_, proveedor, textoONulo(NormalizarReferencia(referencia)), item},
          {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return Resultado::YaEnlazado;
  }
  return filas >= 1 ? Resultado::Hecho : Resultado::SinUnidadPrincipal;
}

// The row is found by inventory, item, unit and supplier together, and only the item is trimmed;
// unit and supplier must come as Leer gave them. A blank reference clears the stored one to NULL.
EnlacesProveedorItem::Resultado EnlacesProveedorItem::CambiarReferencia(const QString& idItem, const QString& idUnidad,
                                                                        const QString& idProveedor,
                                                                        const QString& referencia) {
  error_.clear();
  if (!PuedeEditar()) return Resultado::SinPermiso;
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ProveedoresItem SET Referencia = ? WHERE Inv = ? AND idItem = ? "
                                           "AND idUnidad = ? AND idProveedor = ?"),
                            &filas,
                            {textoONulo(NormalizarReferencia(referencia)), inventario_, idItem.trimmed(),
                             idUnidad, idProveedor},
                            {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  return filas == 1 ? Resultado::Hecho : Resultado::NoExiste;
}

// Removes the link of one unit only; the supplier's links to other units of the item stay. A link
// that is already gone gives NoExiste rather than an error.
EnlacesProveedorItem::Resultado EnlacesProveedorItem::Quitar(const QString& idItem, const QString& idUnidad,
                                                             const QString& idProveedor) {
  error_.clear();
  if (!PuedeEditar()) return Resultado::SinPermiso;
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ProveedoresItem WHERE Inv = ? AND idItem = ? AND "
                                           "idUnidad = ? AND idProveedor = ?"),
                            &filas, {inventario_, idItem.trimmed(), idUnidad, idProveedor}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  return filas == 1 ? Resultado::Hecho : Resultado::NoExiste;
}
