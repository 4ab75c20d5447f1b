/*
 * Copies items between two connections table by table, writing rows that others refer to before
 * the rows that name them. CopiarDatosItems fills in the default options, clears the state of the
 * run and calls copiar, which first calls itself for the components. The table copies go through
 * paso, which hands the query, match columns and forced values to a CopiaRegistros. copiados,
 * terminados_ and originales_ together tell which items are still on their way, and diferidos_
 * keeps those whose detail rows are copied again at the end. The first step that fails ends the
 * run with its text in error_.
 */
#include "CopiaItems.h"

#include <QSqlRecord>

#include "CopiaRegistros.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "texto/TablaCadenas.h"

namespace {

// "?, ?, ?" for the codes, so that each connection binds them itself.
QString marcas(const QStringList& items) {
  QStringList m;
  m.reserve(items.size());
  for (qsizetype i = 0; i < items.size(); ++i) m << QStringLiteral("?");
  return m.join(QStringLiteral(", "));
}

// One value per mark of marcas, in the same order. An empty list would give IN (), so callers
// check for items first.
QVariantList enlazar(const QStringList& items) {
  QVariantList v;
  for (const QString& i : items) v << i;
  return v;
}

}  // namespace

// A table that does not exist gives an empty record, so the answer is false for it too. The name
// is compared without regard to case.
bool CopiaItems::tieneColumna(clsDB& db, const QString& tabla, const QString& columna) const {
  return db.Conexion().record(tabla).indexOf(columna) >= 0;
}

void CopiaItems::avanzar(const QString& texto) {
  ++posicion_;
  if (progreso_) progreso_(posicion_, limite_, texto);
}

// Takes the options by value because the defaults are written into them before copiar reads them.
bool CopiaItems::CopiarDatosItems(const QStringList& items, Opciones opciones) {
  error_.clear();
  if (opciones.capa.trimmed().isEmpty()) opciones.capa = QStringLiteral("DEF");
  if (opciones.inventarioOrigen.isEmpty())
    opciones.inventarioOrigen = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (opciones.inventarioOrigen.isEmpty()) opciones.inventarioOrigen = QStringLiteral("DEF");
  // Must match the calls to avanzar in copiar. Position 1 is the start and ten steps plus the
  // barcodes follow, which makes 12; the unit and lot rows of an inventory add 2 and the prices 1,
  // so a full copy ends at 15.
  limite_ = 12 + (opciones.incluirPrecios ? 1 : 0) + (opciones.inventarioDestino.isEmpty() ? 0 : 2);
  posicion_ = 0;
  QSet<QString> copiados;
  terminados_.clear();
  originales_.clear();
  diferidos_.clear();
  bool ok = copiar(items, opciones, copiados);
  // The detail rows that waited for a component further up the loop.
  if (ok && !diferidos_.isEmpty())
    ok = paso(QStringLiteral("ItemCompuestoDetalle"),
              QStringLiteral("idItem IN (") + marcas(diferidos_) + QStringLiteral(")"), diferidos_,
              {QStringLiteral("idItem"), QStringLiteral("idRenglon")}, opciones);
  if (progreso_) progreso_(limite_, limite_, ok ? QStringLiteral("OK") : error_);
  return ok;
}

// Copies the rows of one table that the condition selects. The values of extra are bound before
// the item codes, so a condition must place its own marks ahead of the item list. conInventario
// writes the rows under the destination inventory although they were read from the source one;
// serviciosNulos writes Null into the two default service columns.
bool CopiaItems::paso(const QString& tabla, const QString& condicion, const QStringList& items,
                      const QStringList& coincidencia, const Opciones& o, bool conInventario, bool serviciosNulos,
                      bool soloInsertar, const QVariantList& extra) {
  // A table this database does not have holds nothing to copy.
  if (origen_.Conexion().record(tabla).isEmpty()) return true;
  QVariantList parametros = extra;
  parametros << enlazar(items);
  QList<CopiaRegistros::Forzada> forzadas;
  if (conInventario) forzadas.append({QStringLiteral("Inv"), o.inventarioDestino});
  if (serviciosNulos) {
    forzadas.append({QStringLiteral("ServicioServidorPredeterminado"), QVariant()});
    forzadas.append({QStringLiteral("ServicioRolPredeterminado"), QVariant()});
  }
  CopiaRegistros c(origen_, destino_);
  if (c.Copiar(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + condicion, parametros, tabla,
               coincidencia, forzadas, soloInsertar))
    return true;
  // The table name goes in front, since the database's text alone may not tell which step failed.
  error_ = tabla + QStringLiteral(": ") + c.Error();
  return false;
}

// Copies one batch of items and, by recursion, the components below it. copiados is shared by all
// levels and marked before going down, which is what ends a loop: with A made of B and B made of
// A, the call for B asks for A again, finds it marked and returns at once.
bool CopiaItems::copiar(const QStringList& itemsPedidos, const Opciones& o, QSet<QString>& copiados) {
  // Each item once per run: a component reached again (along another
  // branch, or round a loop back to an item on its way) is already there.
  QStringList items;
  for (const QString& i : itemsPedidos) {
    // Codes differing only in case count as one item: of "ab1" and "AB1" the first form given is
    // used.
    const QString k = i.toUpper();
    if (copiados.contains(k)) continue;
    copiados.insert(k);
    // Keeps the code as it was given, because the marks of waiting items are in upper case and
    // that form need not match the stored code in a query.
    originales_.insert(k, i);
    items << i;
  }
  // Reached when every code asked for was already marked; it also keeps an empty IN () out of the
  // queries below.
  if (items.isEmpty()) return true;
  const QString en = QStringLiteral(" IN (") + marcas(items) + QStringLiteral(")");
  const QString deItems = QStringLiteral("idItem") + en;
  posicion_ = 1;
  if (progreso_) progreso_(posicion_, limite_, TablaCadenas::zelVuzazir().texto(36812));

  // Components first, by the same copy; the items stay marked, so a loop
  // ends at the item that started it.
  {
    clsRecordset rs;
    if (!origen_.AbrirRsParam(rs, QStringLiteral("SELECT DISTINCT idRenglon FROM ItemCompuestoDetalle WHERE ") + deItems,
                              enlazar(items), {.soloAvance = true, .avisarError = false})) {
      error_ = origen_.UltimoError().text();
      return false;
    }
    // The codes are all read and the recordset closed before going down, so no cursor stays open
    // across the recursion.
    QStringList componentes;
    for (; !rs.Eof(); rs.MoveNext()) componentes << rs.Texto(QStringLiteral("idRenglon"));
    rs.Close();
    if (!componentes.isEmpty()) {
      Opciones oc = o;
      // The lot chosen for the run applies to the items asked for; components are copied from lot
      // DEF at every depth.
      oc.capa = QStringLiteral("DEF");
      if (!copiar(componentes, oc, copiados)) return false;
      // The bar starts again for the items themselves.
      posicion_ = 1;
    }
  }

  // %1 is the column each step needs. The codes are bound and not part of this text, so arg() can
  // only replace that mark.
  const QString itemsSel = QStringLiteral("SELECT %1 FROM Items WHERE ") + deItems;
  avanzar();
  if (!paso(QStringLiteral("Colores"), QStringLiteral("idColor IN (") + itemsSel.arg(QStringLiteral("Color")) +
                                           QStringLiteral(")"),
            items, {QStringLiteral("idColor")}, o))
    return false;
  avanzar();
  // Classes go before the departments that name them, and are reached through the departments of
  // the items.
  if (!paso(QStringLiteral("ClasesDepartamentos"),
            QStringLiteral("idClaseDepartamento IN (SELECT ClaseDepartamento FROM Departamentos WHERE idDepartamento "
                           "IN (") +
                itemsSel.arg(QStringLiteral("idDepartamento")) + QStringLiteral("))"),
            items, {QStringLiteral("idClaseDepartamento")}, o))
    return false;
  avanzar();
  if (!paso(QStringLiteral("Departamentos"),
            QStringLiteral("idDepartamento IN (") + itemsSel.arg(QStringLiteral("idDepartamento")) +
                QStringLiteral(")"),
            items, {QStringLiteral("idDepartamento")}, o, false, true))
    return false;
  avanzar();
  if (!paso(QStringLiteral("Marcas"), QStringLiteral("idMarca IN (") + itemsSel.arg(QStringLiteral("idMarca")) +
                                          QStringLiteral(")"),
            items, {QStringLiteral("idMarca")}, o))
    return false;
  avanzar();
  if (!paso(QStringLiteral("CantidadesPatrones"),
            QStringLiteral("idPatron IN (") + itemsSel.arg(QStringLiteral("idPatron")) + QStringLiteral(")"), items,
            {QStringLiteral("idPatron")}, o))
    return false;
  avanzar();
  // The currencies the items' costs are kept in. The target's own rows are
  // never touched: its local currency is its own.
  {
    // Each source is a subquery added only if the database has its column, since naming a missing
    // column would fail the whole query. With neither column the step is skipped.
    QStringList fuentes;
    QVariantList extra;
    QStringList todas;
    if (tieneColumna(origen_, QStringLiteral("Items"), QStringLiteral("MonedaExtranjera")))
      fuentes << itemsSel.arg(QStringLiteral("MonedaExtranjera"));
    if (tieneColumna(origen_, QStringLiteral("ItemsUnidadesInvCapas"), QStringLiteral("CostoMoneda")))
      fuentes << QStringLiteral("SELECT CostoMoneda FROM ItemsUnidadesInvCapas WHERE ") + deItems;
    // The codes are bound once for each subquery.
    for (qsizetype i = 1; i < fuentes.size(); ++i) todas << items;
    // paso binds the codes once by itself, so extra carries them for the subqueries after the
    // first. With items A and B and two subqueries there are four marks: A, B from extra and A, B
    // from paso.
    for (const QString& t : todas) extra << t;
    if (!fuentes.isEmpty() &&
        !paso(QStringLiteral("Monedas"), QStringLiteral("idMoneda IN (") + fuentes.join(QStringLiteral(" UNION ")) +
                                             QStringLiteral(")"),
              items, {QStringLiteral("idMoneda")}, o, false, false, true, extra))
      return false;
  }
  avanzar();
  if (!paso(QStringLiteral("Items"), deItems, items, {QStringLiteral("idItem")}, o)) return false;
  // Marked only once the item rows are written, because the detail step below takes an unmarked
  // item outside this batch as having no row yet.
  for (const QString& i : items) terminados_.insert(i.toUpper());
  avanzar();
  {
    // A component still on its way (an item whose copy led here, round a
    // loop) has no row in the target yet: its detail rows wait for the end
    // of the run.
    QStringList esperando;
    // In the loop A, B, A the batch of B runs while A is marked in copiados but not in
    // terminados_. A is therefore waiting, and the rows of B that name A are left out for now.
    for (const QString& k : copiados)
      if (!terminados_.contains(k) && !items.contains(k, Qt::CaseInsensitive))
        esperando << originales_.value(k);
    QString condicion = deItems;
    QVariantList extra;
    if (!esperando.isEmpty()) {
      // The marks of the waiting components come first in the text, matching the order in which
      // paso binds extra and then the items.
      condicion = QStringLiteral("idRenglon NOT IN (") + marcas(esperando) + QStringLiteral(") AND ") + deItems;
      for (const QString& k : esperando) extra << k;
      // The whole batch is deferred. Its detail rows already written are simply written again with
      // the same values at the end of the run.
      diferidos_ << items;
    }
    if (!paso(QStringLiteral("ItemCompuestoDetalle"), condicion, items,
              {QStringLiteral("idItem"), QStringLiteral("idRenglon")}, o, false, false, false, extra))
      return false;
  }
  avanzar();
  if (!paso(QStringLiteral("Unidades"),
            QStringLiteral("idUnidad IN (SELECT idUnidad FROM ItemsUnidades WHERE ") + deItems + QStringLiteral(")"),
            items, {QStringLiteral("idUnidad")}, o))
    return false;
  avanzar();
  if (!paso(QStringLiteral("ItemsUnidades"), deItems, items, {QStringLiteral("idItem"), QStringLiteral("idUnidad")},
            o))
    return false;
  const bool conInventario = !o.inventarioDestino.isEmpty();
  if (conInventario) {
    avanzar();
    // The query reads inventarioOrigen, while the forced Inv makes both the match and the write
    // use inventarioDestino. Copying from X to Y thus looks for the row in Y and leaves that of X
    // alone.
    if (!paso(QStringLiteral("ItemsUnidadesInv"), QStringLiteral("Inv = ? AND ") + deItems, items,
              {QStringLiteral("Inv"), QStringLiteral("idItem"), QStringLiteral("idUnidad")}, o, true, false, false,
              {o.inventarioOrigen}))
      return false;
    avanzar();
    // Only the lot in o.capa is read, and the lot is part of the match, so rows of other lots in
    // the destination keep their values.
    if (!paso(QStringLiteral("ItemsUnidadesInvCapas"), QStringLiteral("Inv = ? AND ItemCapaCodigo = ? AND ") + deItems,
              items,
              {QStringLiteral("Inv"), QStringLiteral("idItem"), QStringLiteral("idUnidad"),
               QStringLiteral("ItemCapaCodigo")},
              o, true, false, false, {o.inventarioOrigen, o.capa}))
      return false;
  }
  avanzar();
  if (!paso(QStringLiteral("Barcodes"), deItems, items, {QStringLiteral("idItem"), QStringLiteral("Barcode")}, o))
    return false;
  // The service settings of the items are replaced whole.
  if (!origen_.Conexion().record(QStringLiteral("ItemServicios")).isEmpty()) {
    if (!destino_.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemServicios WHERE ") + deItems, nullptr,
                                   enlazar(items), {.avisarError = false})) {
      error_ = QStringLiteral("ItemServicios: ") + destino_.UltimoError().text();
      return false;
    }
    if (!paso(QStringLiteral("ItemServicios"), deItems, items, {QStringLiteral("idItem")}, o, false, true))
      return false;
  }
  if (!o.incluirPrecios) return true;
  avanzar();
  if (!conInventario) {
    error_ = QStringLiteral("Los precios se copian solo hacia un inventario destino");
    return false;
  }
  // An overwrite alone would leave target prices whose list and unit the source does not have;
  // deleting first removes them. Other inventories and lots are not touched.
  if (o.eliminarPrecios) {
    QVariantList p{o.inventarioDestino, o.capa};
    p << enlazar(items);
    if (!destino_.EjecutarSQLParam(QStringLiteral("DELETE FROM Precios WHERE Inv = ? AND ItemCapaCodigo = ? AND ") +
                                       deItems,
                                   nullptr, p, {.avisarError = false})) {
      error_ = QStringLiteral("Precios: ") + destino_.UltimoError().text();
      return false;
    }
  }
  // Only the lists used by the prices about to be copied, written before the prices that name
  // them.
  if (!paso(QStringLiteral("ListaDePrecios"),
            QStringLiteral("idLista IN (SELECT idLista FROM Precios WHERE Inv = ? AND ItemCapaCodigo = ? AND ") +
                deItems + QStringLiteral(")"),
            items, {QStringLiteral("idLista")}, o, false, false, false, {o.inventarioOrigen, o.capa}))
    return false;
  return paso(QStringLiteral("Precios"), QStringLiteral("Inv = ? AND ItemCapaCodigo = ? AND ") + deItems, items,
              {QStringLiteral("Inv"), QStringLiteral("idLista"), QStringLiteral("idItem"), QStringLiteral("idUnidad"),
               QStringLiteral("ItemCapaCodigo")},
              o, true, false, false, {o.inventarioOrigen, o.capa});
}
