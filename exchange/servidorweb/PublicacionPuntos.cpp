/*
 * Reads the points, price lists and existing marks a selection window needs, and writes the user's
 * choice back by deleting the old rows and inserting the new ones in one transaction. Each
 * Preparar function resets its output first and may leave it partly filled when a later read
 * fails, so a caller uses it only after true. ValidarListas works in memory alone and settles the
 * marks that AplicarListasPunto is then to store. The remaining functions build the Spanish
 * wording shown to the user.
 */
#include "servidorweb/PublicacionPuntos.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {
// The first column of every row; false when the query failed.
bool columna(clsDB& db, const QString& sql, const QVariantList& valores, QStringList& r) {
  // Cleared before the query, so a failed read leaves an empty list and not the rows of an earlier
  // call.
  r.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.soloAvance = true})) return false;
  // The column is taken by position, so a caller must select the code it wants first; a second
  // column in the query is ignored.
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(rs.NombreCampo(0)).toString();
  return true;
}
}  // namespace

bool PublicacionPuntos::PrepararItem(clsDB& db, const QString& idItem, DatosItem& datos) {
  datos = {};
  if (!columna(db, QStringLiteral("SELECT idPunto FROM Puntos"), {}, datos.puntos)) return false;
  const QVariant item = db.Sintaxis().ValorStrg(idItem);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE idItem = ?"), {item})) return false;
  // A missing item, an empty description and a failed query all return false, so the result alone
  // does not tell the caller which one happened.
  if (rs.Eof()) return false;
  datos.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  if (datos.descripcion.isEmpty()) return false;
  return columna(db, QStringLiteral("SELECT idPunto, idItem FROM ItemModificadoPunto WHERE idItem = ?"), {item},
                 datos.marcados);
}

bool PublicacionPuntos::PrepararPuntoListadePrecios(clsDB& db, const QString& idPunto, DatosPunto& datos) {
  datos = {};
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  if (!columna(db, QStringLiteral("SELECT idLista FROM ListaDePrecios"), {}, datos.listas)) return false;
  // The false value is written into the SQL text by the syntax engine instead of being bound, so
  // its spelling follows the database in use.
  if (!columna(db, QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = ") + sx.sFalse(), {},
               datos.preferibles))
    return false;
  const QVariant punto = sx.ValorStrg(idPunto);
  if (!columna(db, QStringLiteral("SELECT idLista, idPunto FROM ListaDePreciosPuntos WHERE idPunto = ?"), {punto},
               datos.marcadas))
    return false;
  clsRecordset rs;
  // This read does not decide the result: a missing point or a NULL preference leaves preferida
  // empty and the function still returns true.
  if (db.AbrirRsParam(rs,
                      QStringLiteral("SELECT idPunto, PtoListaDePreciosPreferida FROM Puntos WHERE idPunto = ? AND "
                                     "PtoListaDePreciosPreferida IS NOT NULL"),
                      {punto}) &&
      !rs.Eof())
    datos.preferida = rs.Texto(QStringLiteral("PtoListaDePreciosPreferida"));
  return true;
}

bool PublicacionPuntos::AplicarPuntosItem(clsDB& db, const QString& idItem, const QStringList& puntos,
                                          const QString& usuario) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  const QVariant item = sx.ValorStrg(idItem);
  const QVariant quien = sx.ValorStrg(usuario);
  // Activo and FechaCreacion take the table's defaults: a new row is pending.
  return db.EjecutarTransaccion([&] {
           // Deleting first removes the points the user unmarked: with rows for A and B and a
           // choice of B and C, the table ends with B and C. An empty choice ends here with no
           // rows.
           if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemModificadoPunto WHERE idItem = ?"), nullptr, {item}))
             return false;
           for (const QString& p : puntos)
             if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemModificadoPunto ( idItem, idPunto, ModificadoPor ) "
                                                     "VALUES ( ?, ?, ? )"),
                                      nullptr, {item, sx.ValorStrg(p), quien}))
               return false;
           return true;
         }) == clsDB::FinTransaccion::Confirmada;
}

bool PublicacionPuntos::AplicarListasPunto(clsDB& db, const QString& idPunto, const QStringList& listas,
                                           const QString& preferida) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  const QVariant punto = sx.ValorStrg(idPunto);
  return db.EjecutarTransaccion([&] {
           // The lists and the preferred one are written in the same transaction, so a failure in
           // the final update also undoes this delete and the inserts.
           if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM ListaDePreciosPuntos WHERE idPunto = ?"), nullptr,
                                    {punto}))
             return false;
           for (const QString& l : listas)
             if (!db.EjecutarSQLParam(
                     QStringLiteral("INSERT INTO ListaDePreciosPuntos ( idPunto, idLista ) VALUES ( ?, ? )"), nullptr,
                     {punto, sx.ValorStrg(l)}))
               return false;
           // An empty preferred list binds NULL.
           return db.EjecutarSQLParam(
               QStringLiteral("UPDATE Puntos SET PtoListaDePreciosPreferida = ? WHERE idPunto = ?"), nullptr,
               {sx.ValorStrg(preferida), punto});
         }) == clsDB::FinTransaccion::Confirmada;
}

bool PublicacionPuntos::ValidarListas(const QStringList& todas, QStringList& marcadas, const QString& preferida) {
  // Tested before the preferred list, so a preferred list on its own does not make up for having
  // no marks.
  if (marcadas.isEmpty()) return false;
  if (preferida.isEmpty() || marcadas.contains(preferida)) return true;
  QStringList r;
  // Walking todas keeps its order: with todas A, B, C, marks C and preferred B, the result is B,
  // C. Only entries of todas are copied, so it has to contain the marks and the preferred list.
  for (const QString& l : todas)
    if (l == preferida || marcadas.contains(l)) r << l;
  marcadas = r;
  return true;
}

// The item code appears twice: in the request and in the sentence on what each point creates or
// updates at its next connection.
QString PublicacionPuntos::TextoItem(const QString& idItem, const QString& descripcion) {
  return QStringLiteral("Favor seleccione uno o varios puntos VelmoraWeb donde se replicarán los cambios realizados "
                        "al item ") +
         idItem + QStringLiteral(": ") + descripcion + QStringLiteral(".\r\n\r\nCada punto seleccionado creará o "
                                                                     "actualizará su registro de ") +
         idItem + QStringLiteral(" (descripción, costo y precios) la próxima vez que se conecte al servidor VelmoraWeb.");
}

QString PublicacionPuntos::TituloPunto(const QString& idPunto) {
  return QStringLiteral("Asignar lista de precios al punto ") + idPunto;
}

QString PublicacionPuntos::TextoPunto(const QString& idPunto) {
  return QStringLiteral("Favor seleccione una o varias listas de precios que serán asignadas al punto VelmoraWeb ") +
         idPunto + QStringLiteral(".\r\n\r\nEl punto VelmoraWeb ") + idPunto +
         QStringLiteral(" sólo tendrá acceso a los precios que pertenezcan a las listas seleccionadas en esta ventana.");
}

QString PublicacionPuntos::TextoPreferida(const QString& idPunto) {
  return QStringLiteral("Lista de precios preferida por ") + idPunto + u':';
}

QString PublicacionPuntos::TextoSinListas() {
  return QStringLiteral("Un punto VelmoraWeb debe tener al menos una lista de precios asignada. Si no esta seguro "
                        "entonces asigne por lo menos la lista de precios DEF");
}
