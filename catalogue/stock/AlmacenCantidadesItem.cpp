/*
 * Reads an item's description and its stock rows, and stores the shelf text of one row.
 * LeerCantidades runs the query of SQLCantidades and turns its rows into a list with a total in
 * simple units. EstablecerPuesto later takes one of those rows back as the key of its update, so
 * the key fields of a row must stay as they were read. Apart from the connection the class keeps
 * no state.
 */
#include "stock/AlmacenCantidadesItem.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

// With vAgregar the query only shows that Items can be read: the answer is Leido even when the
// table is empty, and idItem is not used.
LecturaFicha AlmacenCantidadesItem::LeerItem(const QString& idItem, bool vAgregar, QString& descripcion) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  descripcion.clear();
  const QString consulta =
      vAgregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idItem, Descripcion FROM Items"))
               : QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE idItem = ") + s.Strg(idItem, false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, consulta, {.soloAvance = true})) return LecturaFicha::Error;
  if (vAgregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return LecturaFicha::Leido;
}

QString AlmacenCantidadesItem::SQLCantidades(const clsSQLSyntaxEngine& s, const QString& idItem,
                                              const QString& inventario) {
  // The inner join leaves out stock rows whose unit is not in ItemsUnidades, since they have no
  // multiplier to count them with.
  QString sql = QStringLiteral(
      "SELECT C.Inv, C.idItem, C.idDeposito, C.idUnidad, C.Cantidad, C.Puesto, C.ItemCapaCodigo, C.idUsuario, "
      "C.FechaAjuste, U.Multiplicador FROM Cantidades C INNER JOIN ItemsUnidades U "
      "ON C.idItem = U.idItem AND C.idUnidad = U.idUnidad WHERE ");
  if (!inventario.isEmpty()) sql += QStringLiteral("C.Inv = ") + s.Strg(inventario, false) + QStringLiteral(" AND ");
  sql += QStringLiteral("C.idItem = ") + s.Strg(idItem, false) +
         QStringLiteral(" ORDER BY C.Inv, C.EsUnidadPrincipal DESC, C.idUnidad, C.idDeposito, C.ItemCapaCodigo");
  return sql;
}

bool AlmacenCantidadesItem::LeerCantidades(const QString& idItem, const QString& inventario, bool mostrarCeros,
                                           CantidadesItem& c) {
  // The result is cleared first and filled only after the last row, so a failure halfway never
  // hands back a partial list.
  c = CantidadesItem{};
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLCantidades(db_.Sintaxis(), idItem, inventario), {.soloAvance = true})) return false;
  CantidadesItem leido;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaCantidadItem f;
    f.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    // Negative stock is listed (and lowers the total); only an empty row
    // waits for "Mostrar Ceros".
    if (f.Cantidad.esCero() && !mostrarCeros) continue;
    f.Inv = rs.Texto(QStringLiteral("Inv"));
    f.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    f.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    f.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    f.Multiplicador = rs.MontoCampo(QStringLiteral("Multiplicador"));
    f.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
    f.FechaAjuste = rs.FechaHora(QStringLiteral("FechaAjuste"));
    f.Puesto = rs.Texto(QStringLiteral("Puesto"));
    // Three boxes of 12 and -2 single units give 36 - 2 = 34. Both the product and the sum can
    // overflow, and either one ends the reading with false.
    const std::optional<Monto> unidades = f.Cantidad.multiplicar(f.Multiplicador);
    const std::optional<Monto> total = unidades ? leido.TotalUnidadesSimples.sumar(*unidades) : std::nullopt;
    if (!total) return false;
    leido.TotalUnidadesSimples = *total;
    leido.filas << f;
  }
  c = std::move(leido);
  return true;
}

QString AlmacenCantidadesItem::NormalizarPuesto(const QString& puesto) {
  // The second trim removes a blank that the cut may leave at the end: "estante a12 b" is cut to
  // "ESTANTE A12 " and stored as "ESTANTE A12".
  return puesto.trimmed().toUpper().left(kLargoPuesto).trimmed();
}

bool AlmacenCantidadesItem::EstablecerPuesto(const QString& idItem, const FilaCantidadItem& fila,
                                             const QString& puesto, bool* noEncontrada) {
  // Cleared before the update, so that after a false answer it is true only when the statement ran
  // and matched no row; a failed statement leaves it false.
  if (noEncontrada) *noEncontrada = false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The row is named by its own inventory: on the web-exchange server the
  // card lists the rows of every inventory, and a shelf set there belongs
  // to the row the user edited, not to a namesake in the current inventory.
  const QString sql = QStringLiteral("UPDATE Cantidades SET Puesto = ") + s.Strg(NormalizarPuesto(puesto), true) +
                      QStringLiteral(" WHERE Inv = ") + s.Strg(fila.Inv, false) + QStringLiteral(" AND idItem = ") +
                      s.Strg(idItem, false) + QStringLiteral(" AND idUnidad = ") + s.Strg(fila.idUnidad, false) +
                      QStringLiteral(" AND idDeposito = ") + s.Strg(fila.idDeposito, false) +
                      QStringLiteral(" AND ItemCapaCodigo = ") + s.Strg(fila.ItemCapaCodigo, false);
  qint32 afectados = 0;
  if (!db_.EjecutarSQL(sql, &afectados)) return false;
  if (afectados > 0) return true;
  if (noEncontrada) *noEncontrada = true;
  return false;
}
