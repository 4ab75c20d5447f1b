/*
 * Lists and changes the rows that say which items a point has still to receive. Filas reads them
 * under a filter, Aplicar runs the statement that Sentencia builds for an action, and Incluir adds
 * a row. Activo carries the state throughout: true is pending, false is delivered. The class keeps
 * no state of its own, so after a write the caller has to call Filas again to see the result. The
 * remaining functions supply the window's texts and its date mask.
 */
#include "servidorweb/EntregaItemsPuntos.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"

bool EntregaItemsPuntos::Puntos(clsDB& db, QStringList& puntos) {
  // Emptied before the query, so a failure does not leave the points of an earlier call.
  puntos.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idPunto FROM Puntos"), {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) puntos << rs.Texto(QStringLiteral("idPunto"));
  return true;
}

bool EntregaItemsPuntos::Filas(clsDB& db, const QString& idPunto, Filtro filtro, QList<Fila>& filas) {
  filas.clear();
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  QString sql = QStringLiteral(
      "SELECT M.idPunto, M.idItem, I.Descripcion, I.idMarca, I.idDepartamento, M.Activo, M.ModificadoFecha, "
      "M.FechaCreacion, M.FechaUltimaEntrega FROM Items I INNER JOIN ItemModificadoPunto M ON (I.idItem = M.idItem "
      "AND M.idPunto = ?)");
  if (filtro == Filtro::Pendiente) sql += QStringLiteral(" WHERE M.Activo = ") + sx.sTrue();
  if (filtro == Filtro::Entregado) sql += QStringLiteral(" WHERE M.Activo = ") + sx.sFalse();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {sx.ValorStrg(idPunto)}, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idItem = rs.Texto(QStringLiteral("idItem"));
    f.descripcion = rs.Texto(QStringLiteral("Descripcion"));
    f.marca = rs.Texto(QStringLiteral("idMarca"));
    f.departamento = rs.Texto(QStringLiteral("idDepartamento"));
    f.pendiente = rs.Logico(QStringLiteral("Activo"));
    f.guardado = rs.EsNulo(QStringLiteral("ModificadoFecha")) ? rs.FechaHora(QStringLiteral("FechaCreacion"))
                                                              : rs.FechaHora(QStringLiteral("ModificadoFecha"));
    // A row made pending again keeps its FechaUltimaEntrega, because MarcarPendiente does not
    // touch that column. The test on pendiente keeps that earlier delivery from showing as the
    // current one.
    if (!f.pendiente && !rs.EsNulo(QStringLiteral("FechaUltimaEntrega")))
      f.entrega = rs.FechaHora(QStringLiteral("FechaUltimaEntrega"));
    filas << f;
  }
  return true;
}

// Each statement takes the point first and the item second, so Aplicar binds them without looking
// at the action. A new action has to keep that order.
QString EntregaItemsPuntos::Sentencia(clsDB& db, Accion accion) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  switch (accion) {
    case Accion::MarcarEntregado:
      return QStringLiteral("UPDATE ItemModificadoPunto SET Activo = ") + sx.sFalse() +
             QStringLiteral(" WHERE idPunto = ? AND idItem = ?");
    case Accion::MarcarPendiente:
      // Pending again from now, by the server's clock.
      return QStringLiteral("UPDATE ItemModificadoPunto SET Activo = ") + sx.sTrue() +
             QStringLiteral(", FechaCreacion = ") + sx.AhoraServidor() +
             QStringLiteral(" WHERE idPunto = ? AND idItem = ?");
    case Accion::Quitar:
      return QStringLiteral("DELETE FROM ItemModificadoPunto WHERE idPunto = ? AND idItem = ?");
  }
  return {};
}

bool EntregaItemsPuntos::Aplicar(clsDB& db, Accion accion, const QString& idPunto, const QStringList& items) {
  const QString sql = Sentencia(db, accion);
  const QVariant punto = db.Sintaxis().ValorStrg(idPunto);
  // Returning false from the function abandons the transaction: with three items and a failure on
  // the second, the change to the first is undone too. The row count is not asked for, so an item
  // without a row is no failure. An empty list runs no statement.
  return db.EjecutarTransaccion([&] {
           for (const QString& i : items)
             if (!db.EjecutarSQLParam(sql, nullptr, {punto, db.Sintaxis().ValorStrg(i)})) return false;
           return true;
         }) == clsDB::FinTransaccion::Confirmada;
}

// A duplicate, another refused insert and a failed commit all give the same false; the caller
// cannot tell them apart.
bool EntregaItemsPuntos::Incluir(clsDB& db, const QString& idPunto, const QString& idItem) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  // The row is pending by the table's defaults. A row already there fails on
  // the key; the window then says so in its own words.
  return db.EjecutarTransaccion([&] {
           return db.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemModificadoPunto (idPunto, idItem) VALUES (?, ?)"),
                                      nullptr, {sx.ValorStrg(idPunto), sx.ValorStrg(idItem)}, {.avisarError = false});
         }) == clsDB::FinTransaccion::Confirmada;
}

QStringList EntregaItemsPuntos::TextosFiltro() {
  return {QStringLiteral("(Todo)"), TextoPendiente(), TextoEntregado()};
}

QString EntregaItemsPuntos::Pregunta(Accion accion) {
  switch (accion) {
    case Accion::MarcarEntregado:
      return QStringLiteral("¿Seguro desea marcar los elementos seleccionados como \"ENTREGADO\"?");
    case Accion::MarcarPendiente:
      return QStringLiteral("¿Seguro desea marcar los elementos seleccionados como \"PENDIENTE\"?");
    case Accion::Quitar:
      return QStringLiteral("¿Seguro desea quitar los elementos seleccionados?");
  }
  return {};
}

QString EntregaItemsPuntos::TextoEstado(int entregados, int pendientes) {
  // Delivered comes first: 3 and 5 give "Entregados: 3, Pendientes: 5.".
  return QStringLiteral("Entregados: %1, Pendientes: %2.").arg(entregados).arg(pendientes);
}

QString EntregaItemsPuntos::TextoAyuda(const QString& idPunto) {
  return QStringLiteral("Los Items marcados como \"Pendiente\" se actualizarán en el Punto \"") + idPunto +
         QStringLiteral("\" cuando éste realice su próxima transmisión de datos");
}

QString EntregaItemsPuntos::TextoSinMarcados() {
  return QStringLiteral("Favor seleccione primeros los renglones a procesar haciendo click sobre la casilla a la "
                        "izquierda de los mismos");
}

QString EntregaItemsPuntos::MascaraFecha() {
  // The mask comes from the running application's clsZelVuzazir when there is one. Without an
  // application, or before it has that object, a temporary one supplies its initial mask, so the
  // function works in both cases.
  if (Aplicacion* a = AplicacionActual::get())
    if (clsZelVuzazir* z = a->Zel()) return z->sDefaultMascaraFecha;
  return clsZelVuzazir().sDefaultMascaraFecha;
}
