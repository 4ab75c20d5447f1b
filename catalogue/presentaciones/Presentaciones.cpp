/*
 * Keeps the alternate units of an item: lists them for an inventory, checks a proposed one, and
 * adds, edits or deletes it, or names the principal one. Adding, editing and deleting each open a
 * transaction, run their checks inside it, write, let UnidadesInventario refresh the item, and
 * commit; a failure after the transaction has begun goes through terminar, which rolls back and
 * hands the Falla on. The definition of a unit lives in ItemsUnidades, shared by the inventories,
 * while its availability flags live in ItemsUnidadesInv, one set per inventory. Mensaje turns a
 * Falla into the text for the user.
 */
#include "presentaciones/Presentaciones.h"

#include <QHash>
#include <QSet>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/UnidadesInventario.h"

// The one code EstablecerNombrePrincipal does not look up in Unidades: choosing it blanks the
// principal unit's name.
const QString Presentaciones::kUnidadPredeterminada = QStringLiteral("DEF");

namespace {

using CV = clsSQLSyntaxEngine::ColumnaValor;

// Codes are compared without regard to case, in line with the upper-cased keys of the map that
// leerUnidades fills.
bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// What the checks need of each unit of the item, by its upper-cased code.
struct UnidadGuardada {
  // The stored multiplier, against which Revisar measures both the unit to break into and a change
  // to the edited unit.
  Monto Multiplicador;
  // Kept in the case it was stored in, so it has to be upper-cased before it serves as a key of
  // the map. Empty ends a chain of break-downs.
  QString Descomponer;
  bool EsPrincipal = false;
};

// Loads the item's units in one query so that the checks can follow break-down chains in memory.
// False means the query failed and leaves the map empty; an item without units gives true and an
// empty map, so the caller must look at the result and not at the size.
bool leerUnidades(clsDB& db, const QString& idItem, QHash<QString, UnidadGuardada>& unidades) {
  unidades.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idUnidad, Multiplicador, Descomponer, EsPrincipal FROM ItemsUnidades "
                                      "WHERE idItem = ?"),
                       {db.Sintaxis().ValorStrg(idItem, false)}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    unidades.insert(rs.Texto(QStringLiteral("idUnidad")).toUpper(),
                    UnidadGuardada{rs.MontoCampo(QStringLiteral("Multiplicador")),
                                   rs.Texto(QStringLiteral("Descomponer")), rs.Logico(QStringLiteral("EsPrincipal"))});
  return true;
}

// Whether, with unidad breaking into descomponer, the chain of break-downs
// that starts there comes back to unidad.
bool cierraCiclo(const QHash<QString, UnidadGuardada>& unidades, const QString& unidad, const QString& descomponer) {
  // Codes already visited. Stored data may hold a loop that does not pass through unidad, such as
  // B to C to B while A is being checked; without this set the walk would never end. Such a loop
  // answers false, as it does not come back to A.
  QSet<QString> vistas;
  QString actual = descomponer.toUpper();
  const QString propia = unidad.toUpper();
  while (!actual.isEmpty() && !vistas.contains(actual)) {
    // Tested before the lookup, so a unit that is not stored yet is recognised too. With BOX to
    // break into PACK and PACK stored as breaking into BOX, the walk visits PACK, then meets BOX
    // and answers true.
    if (actual == propia) return true;
    vistas.insert(actual);
    const auto it = unidades.constFind(actual);
    // A chain that leads to a code the item does not have ends there and closes no cycle.
    if (it == unidades.constEnd()) return false;
    actual = it->Descomponer.toUpper();
  }
  return false;
}

}  // namespace

// The common way out for a failure once a transaction has been started. The level is checked first
// because a failed commit also ends here, and by then there may be no transaction left to roll
// back. It returns the Falla it was given, so callers can write return terminar(...).
Presentaciones::Falla Presentaciones::terminar(Falla f) {
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return f;
}

bool Presentaciones::Cargar(const QString& idItem, const QString& inventario, QList<FilaPresentacion>& filas) {
  filas.clear();
  // A working copy, because the parameter is const; the query further down filters by this copy as
  // the call leaves it.
  QString inv = inventario;
  // A presentation added where this inventory was not at hand is listed
  // all the same, with the table's defaults.
  UnidadesInventario(db_).CompletarUnidadesInv(idItem, inv);
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // The LEFT JOIN keeps a unit whose code has no row in Unidades: it is listed with an empty
  // description instead of vanishing. Rows are ordered by the principal flag first and by code
  // within it. When the query fails filas is already empty, so rows of an earlier item do not
  // linger.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT IU.idUnidad, U.Descripcion, IU.NombreCompletoPrincipal, "
                                       "IU.Multiplicador, IU.CostoActualIUI AS CostoActual, IU.DisponibleEntrada, "
                                       "IU.DisponibleSalida, IU.DisponibleTraslado, IU.DisponibleVenta, "
                                       "IU.DisponibleAjuste, IU.EsPrincipal FROM VistaItemsUnidades IU LEFT JOIN "
                                       "Unidades U ON IU.idUnidad = U.idUnidad WHERE IU.Inv = ? AND IU.idItem = ? "
                                       "ORDER BY IU.EsPrincipal ") +
                            s.OrdenLogico(true) + QStringLiteral(", IU.idUnidad"),
                        {s.ValorStrg(inv, false), s.ValorStrg(idItem, false)}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaPresentacion f;
    f.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    f.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    f.NombreCompletoPrincipal = rs.Texto(QStringLiteral("NombreCompletoPrincipal"));
    f.Multiplicador = rs.MontoCampo(QStringLiteral("Multiplicador"));
    f.CostoActual = rs.MontoCampo(QStringLiteral("CostoActual"));
    f.EsPrincipal = rs.Logico(QStringLiteral("EsPrincipal"));
    f.DisponibleEntrada = rs.Logico(QStringLiteral("DisponibleEntrada"));
    f.DisponibleSalida = rs.Logico(QStringLiteral("DisponibleSalida"));
    f.DisponibleTraslado = rs.Logico(QStringLiteral("DisponibleTraslado"));
    f.DisponibleVenta = rs.Logico(QStringLiteral("DisponibleVenta"));
    f.DisponibleAjuste = rs.Logico(QStringLiteral("DisponibleAjuste"));
    filas << f;
  }
  return true;
}

// An item qualifies when it has type 0, is kept in inventory, needs no serial numbers and has no
// idPatron. A failed query also answers false, so revisarDentro reports it as NoCalifica and not
// as a database failure.
bool Presentaciones::ItemAdmitePresentaciones(const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND TipoItem = 0 AND Inventariar = ") +
                            s.sTrue() + QStringLiteral(" AND RequiereSeriales = ") + s.sFalse() +
                            QStringLiteral(" AND idPatron IS NULL"),
                        {s.ValorStrg(idItem, false)}))
    return false;
  return !rs.Eof();
}

// The units of measure the item does not have yet, the principal one being excluded as well since
// it is also a row of ItemsUnidades. An empty list means either that none is left or that the
// query failed.
QStringList Presentaciones::UnidadesParaAgregar(const QString& idItem) {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUnidad FROM Unidades WHERE idUnidad NOT IN (SELECT idUnidad FROM "
                                       "ItemsUnidades WHERE idItem = ?) ORDER BY idUnidad"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idUnidad"));
  return r;
}

// Includes the principal unit. As in UnidadesParaAgregar, a failed query gives an empty list.
QStringList Presentaciones::UnidadesItem(const QString& idItem) {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY idUnidad"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idUnidad"));
  return r;
}

bool Presentaciones::LeerPresentacion(const QString& idItem, const QString& idUnidad, const QString& inventario,
                                      DatosPresentacion& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // The principal unit is filtered out in the query, so asking for it gives false just like an
  // unknown code. Eof is reached only when the query opened, thanks to the short-circuit.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT * FROM VistaItemsUnidades WHERE idItem = ? AND idUnidad = ? AND "
                                       "EsPrincipal = ") +
                            s.sFalse() + QStringLiteral(" AND Inv = ?"),
                        {s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false), s.ValorStrg(inventario, false)}) ||
      rs.Eof())
    return false;
  // Reset only once a row is at hand: on false the caller's d keeps what it held.
  d = DatosPresentacion{};
  d.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
  d.Multiplicador = rs.MontoCampo(QStringLiteral("Multiplicador"));
  d.Descomponer = rs.Texto(QStringLiteral("Descomponer"));
  d.DescomponerVenta = rs.Logico(QStringLiteral("DescomponerVenta"));
  d.DescomponerSalida = rs.Logico(QStringLiteral("DescomponerSalida"));
  d.SolicitarDescomponer = rs.Logico(QStringLiteral("SolicitarDescomponer"));
  d.DisponibleEntrada = rs.Logico(QStringLiteral("DisponibleEntrada"));
  d.DisponibleSalida = rs.Logico(QStringLiteral("DisponibleSalida"));
  d.DisponibleVenta = rs.Logico(QStringLiteral("DisponibleVenta"));
  d.DisponibleTraslado = rs.Logico(QStringLiteral("DisponibleTraslado"));
  d.DisponibleAjuste = rs.Logico(QStringLiteral("DisponibleAjuste"));
  return true;
}

// Collects the failures found, in the order of the checks, and writes nothing. An empty editada
// means a new presentation; otherwise it is the code of the stored one being changed. The order
// matters because revisarDentro reports only the first entry.
QList<Presentaciones::Falla> Presentaciones::Revisar(const QString& idItem, const DatosPresentacion& d,
                                                      const QString& editada) {
  // Returned alone and before any query: the comparisons below rest on a multiplier of at least 1.
  // Exactly 1 is accepted.
  if (d.Multiplicador < Monto(1)) return {Falla::MultiplicadorMenorQueUno};
  QHash<QString, UnidadGuardada> unidades;
  if (!leerUnidades(db_, idItem, unidades)) return {Falla::BaseDeDatos};
  QList<Falla> fallas;
  // When editing, the stored code identifies the unit, whatever d.idUnidad holds.
  const QString propia = editada.isEmpty() ? d.idUnidad : editada;
  if (!d.Descomponer.isEmpty()) {
    // Worked case: for a presentation of 12, a target of 12 or 24 gives DescomponerMayor, while a
    // target of 6 goes on to the cycle check. The self test comes first because a new unit is not
    // in the map yet and would otherwise be reported as not found.
    const auto it = unidades.constFind(d.Descomponer.toUpper());
    if (igual(d.Descomponer, propia)) {
      fallas << Falla::DescomponerEnSiMisma;
    } else if (it == unidades.constEnd()) {
      fallas << Falla::DescomponerNoEncontrada;
    } else if (it->Multiplicador >= Monto::desdeEntero(d.Multiplicador.aEntero64())) {
      // A piece must hold more than one of what it breaks into, counted in
      // whole simple units.
      fallas << Falla::DescomponerMayor;
    } else {
      // The stored chain, with this presentation's new break-down in place.
      unidades[propia.toUpper()].Descomponer = d.Descomponer;
      // Needed even though the target is smaller, because stored chains were checked against older
      // multipliers. Say A holds 2 and B holds 6 and breaks into A; changing A to 12 and breaking
      // it into B passes the size test, as 6 is below 12, yet B leads back to A.
      if (cierraCiclo(unidades, propia, d.Descomponer)) fallas << Falla::DescomponerCiclo;
    }
  }
  if (!editada.isEmpty()) {
    // Looked up afresh after the map may have been altered above. That step touched only
    // Descomponer, so Multiplicador is still the stored value. If the code is not stored there is
    // nothing to compare, and this check adds no failure.
    const auto it = unidades.constFind(editada.toUpper());
    if (it != unidades.constEnd() && it->Multiplicador != d.Multiplicador) {
      // The stock of every inventory is counted in pieces of this
      // presentation: a new multiplier would rescale it silently.
      const clsSQLSyntaxEngine& s = db_.Sintaxis();
      clsRecordset rs;
      // One row with a count other than zero, in any deposit and even a negative one, blocks the
      // change. With 3 pieces of 12 in stock, going to 24 would turn 36 simple units into 72.
      if (!db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT idDeposito FROM Cantidades WHERE idItem = ? AND idUnidad = ? AND "
                                           "Cantidad <> 0"),
                            {s.ValorStrg(idItem, false), s.ValorStrg(editada, false)}))
        fallas << Falla::BaseDeDatos;
      else if (!rs.Eof())
        fallas << Falla::ExistenciaImpideCambio;
    }
  }
  return fallas;
}

// The checks Agregar and Editar share, run inside their open transaction. It leaves the
// transaction as it is; the caller passes the result to terminar.
Presentaciones::Falla Presentaciones::revisarDentro(const QString& idItem, const DatosPresentacion& d,
                                                    const QString& editada) {
  if (!ItemAdmitePresentaciones(idItem)) return Falla::NoCalifica;
  const QList<Falla> fallas = Revisar(idItem, d, editada);
  return fallas.isEmpty() ? Falla::Ninguna : fallas.front();
}

// Writes the flags for a single inventory; other inventories keep theirs. Agregar asks for an
// insert straight away, Editar for an update first. It needs the caller's transaction, since a
// failure here must also undo the ItemsUnidades row written before.
Presentaciones::Falla Presentaciones::escribirInventario(const QString& idItem, const QString& inventario,
                                                         const QString& idUnidad, const DatosPresentacion& d,
                                                         bool insertar) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The flags go into the statement as literals and only the key is bound. That lets one list of
  // values, in the order of clave, serve both the update, where the key is the condition, and the
  // insert, where it comes first.
  const QList<CV> flags{{QStringLiteral("DisponibleVenta"), s.Logico(d.DisponibleVenta)},
                        {QStringLiteral("DisponibleEntrada"), s.Logico(d.DisponibleEntrada)},
                        {QStringLiteral("DisponibleSalida"), s.Logico(d.DisponibleSalida)},
                        {QStringLiteral("DisponibleTraslado"), s.Logico(d.DisponibleTraslado)},
                        {QStringLiteral("DisponibleAjuste"), s.Logico(d.DisponibleAjuste)}};
  const QList<CV> clave{{QStringLiteral("Inv"), QStringLiteral("?")},
                        {QStringLiteral("idItem"), QStringLiteral("?")},
                        {QStringLiteral("idUnidad"), QStringLiteral("?")}};
  const QVariantList valores{s.ValorStrg(inventario, false), s.ValorStrg(idItem, false),
                             s.ValorStrg(idUnidad, false)};
  qint32 filas = 0;
  if (!insertar) {
    if (!db_.EjecutarSQLParam(s.SentenciaActualizar(QStringLiteral("ItemsUnidadesInv"), flags, clave), &filas,
                              valores))
      return Falla::BaseDeDatos;
    // An update that touched no row falls through to the insert: the unit may have been defined
    // while another inventory was at hand and have no row for this one.
    if (filas == 1) return Falla::Ninguna;
  }
  if (!db_.EjecutarSQLParam(s.SentenciaInsertar(QStringLiteral("ItemsUnidadesInv"), clave + flags), &filas,
                            valores) ||
      filas != 1)
    return Falla::BaseDeDatos;
  return Falla::Ninguna;
}

Presentaciones::Falla Presentaciones::Agregar(const QString& idItem, const QString& inventario,
                                              const DatosPresentacion& d) {
  // Blank codes are refused before the transaction opens, hence the plain return without terminar.
  if (idItem.trimmed().isEmpty() || d.idUnidad.trimmed().isEmpty()) return Falla::NoEncontrada;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!db_.vBeginTrans()) return Falla::BaseDeDatos;
  // The empty code tells Revisar this is a new presentation, so the check on existing stock is
  // skipped.
  if (const Falla f = revisarDentro(idItem, d, QString()); f != Falla::Ninguna) return terminar(f);
  qint32 filas = 0;
  const QString sql = s.SentenciaInsertar(
      QStringLiteral("ItemsUnidades"),
      {{QStringLiteral("idItem"), QStringLiteral("?")},
       {QStringLiteral("idUnidad"), QStringLiteral("?")},
       {QStringLiteral("EsPrincipal"), s.sFalse()},
       {QStringLiteral("Multiplicador"), s.CampoMonedaMoneda(d.Multiplicador.diezmilesimas())},
       {QStringLiteral("Descomponer"), QStringLiteral("?")},
       {QStringLiteral("DescomponerVenta"), s.Logico(d.DescomponerVenta)},
       {QStringLiteral("DescomponerSalida"), s.Logico(d.DescomponerSalida)},
       {QStringLiteral("SolicitarDescomponer"), s.Logico(d.SolicitarDescomponer)},
       {QStringLiteral("UtilizaBalanzaVenta"), QStringLiteral("0")}});
  // The values follow the question marks, not the columns: item, unit, then Descomponer, with the
  // literals in between taking none. Anything but exactly one inserted row counts as a failure.
  if (!db_.EjecutarSQLParam(sql, &filas,
                            {s.ValorStrg(idItem, false), s.ValorStrg(d.idUnidad, false), s.ValorStrg(d.Descomponer)}) ||
      filas != 1)
    return terminar(Falla::BaseDeDatos);
  if (const Falla f = escribirInventario(idItem, inventario, d.idUnidad, d, true); f != Falla::Ninguna)
    return terminar(f);
  // Runs after both rows are written and before the commit, so the item's refresh sees the new
  // unit and is undone along with it on failure.
  if (!UnidadesInventario(db_).ActualizarSolicitarDescomponer(idItem)) return terminar(Falla::BaseDeDatos);
  return db_.vCommitTrans() ? Falla::Ninguna : terminar(Falla::BaseDeDatos);
}

Presentaciones::Falla Presentaciones::Editar(const QString& idItem, const QString& inventario,
                                             const QString& idUnidad, const DatosPresentacion& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  const QVariant unidad = s.ValorStrg(idUnidad, false);
  if (!db_.vBeginTrans()) return Falla::BaseDeDatos;
  clsRecordset rs;
  // Read first so that an unknown unit and the principal one get different answers; neither can be
  // changed through this method.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT EsPrincipal FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"),
                        {item, unidad}))
    return terminar(Falla::BaseDeDatos);
  if (rs.Eof()) return terminar(Falla::NoEncontrada);
  if (rs.Logico(QStringLiteral("EsPrincipal"))) return terminar(Falla::EsPrincipal);
  // The checks must see the code of the stored unit, so it replaces whatever code d carries. The
  // updates below use idUnidad too, which means an edit cannot rename a presentation.
  DatosPresentacion nueva = d;
  nueva.idUnidad = idUnidad;
  if (const Falla f = revisarDentro(idItem, nueva, idUnidad); f != Falla::Ninguna) return terminar(f);
  qint32 filas = 0;
  const QString sql = s.SentenciaActualizar(
      QStringLiteral("ItemsUnidades"),
      {{QStringLiteral("Multiplicador"), s.CampoMonedaMoneda(d.Multiplicador.diezmilesimas())},
       {QStringLiteral("Descomponer"), QStringLiteral("?")},
       {QStringLiteral("DescomponerVenta"), s.Logico(d.DescomponerVenta)},
       {QStringLiteral("DescomponerSalida"), s.Logico(d.DescomponerSalida)},
       {QStringLiteral("SolicitarDescomponer"), s.Logico(d.SolicitarDescomponer)}},
      {{QStringLiteral("idItem"), QStringLiteral("?")}, {QStringLiteral("idUnidad"), QStringLiteral("?")}});
  // Here the bound Descomponer comes first, because the SET part precedes the condition on item
  // and unit.
  if (!db_.EjecutarSQLParam(sql, &filas, {s.ValorStrg(d.Descomponer), item, unidad}) || filas != 1)
    return terminar(Falla::BaseDeDatos);
  if (const Falla f = escribirInventario(idItem, inventario, idUnidad, d, false); f != Falla::Ninguna)
    return terminar(f);
  if (!UnidadesInventario(db_).ActualizarSolicitarDescomponer(idItem)) return terminar(Falla::BaseDeDatos);
  return db_.vCommitTrans() ? Falla::Ninguna : terminar(Falla::BaseDeDatos);
}

// Removes a unit from the item in all inventories, with its prices. It refuses the principal unit,
// one that another unit breaks into, and one with stock; the rollback then restores whatever had
// been deleted by that point.
Presentaciones::Falla Presentaciones::Eliminar(const QString& idItem, const QString& idUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = s.ValorStrg(idItem, false);
  const QVariant unidad = s.ValorStrg(idUnidad, false);
  if (!db_.vBeginTrans()) return Falla::BaseDeDatos;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT EsPrincipal FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"),
                        {item, unidad}))
    return terminar(Falla::BaseDeDatos);
  if (rs.Eof()) return terminar(Falla::NoEncontrada);
  if (rs.Logico(QStringLiteral("EsPrincipal"))) return terminar(Falla::EsPrincipal);
  // HayRegistrosSQL answers false both when there are no rows and when the query could not be
  // read; leido separates the two. Without the test after each call a failed read would pass for
  // permission to delete.
  bool leido = false;
  // The unit itself is left out of the search, so a row that names itself as its own break-down
  // does not block its deletion.
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ") + s.Strg(idItem, false) +
                              QStringLiteral(" AND Descomponer = ") + s.Strg(idUnidad, false) +
                              QStringLiteral(" AND idUnidad <> ") + s.Strg(idUnidad, false),
                          &leido))
    return terminar(Falla::OtraLaDescompone);
  if (!leido) return terminar(Falla::BaseDeDatos);
  // The empty stock rows go; a row that still holds stock, in any
  // inventory, stays and refuses the delete. Deleting first keeps a posting
  // of another station from slipping in between the check and the delete.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Cantidades WHERE idItem = ? AND idUnidad = ? AND Cantidad = 0"),
                            nullptr, {item, unidad}))
    return terminar(Falla::BaseDeDatos);
  // Whatever is left after the delete above holds a count other than zero. With 0 in one deposit
  // and 5 in another, the first row is gone and the second is found; the refusal rolls back and
  // the empty row returns.
  if (db_.HayRegistrosSQL(QStringLiteral("SELECT idDeposito FROM Cantidades WHERE idItem = ") + s.Strg(idItem, false) +
                              QStringLiteral(" AND idUnidad = ") + s.Strg(idUnidad, false),
                          &leido))
    return terminar(Falla::ConExistencia);
  if (!leido) return terminar(Falla::BaseDeDatos);
  // The prices table need not exist in every database, so it is tested before deleting from it.
  if (db_.ExisteTabla(QStringLiteral("Precios")) &&
      !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Precios WHERE idItem = ? AND idUnidad = ?"), nullptr,
                            {item, unidad}))
    return terminar(Falla::BaseDeDatos);
  // Counts only the last delete. Having no rows in ItemsUnidadesInv is acceptable, but exactly one
  // definition must go from ItemsUnidades, otherwise everything is rolled back.
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemsUnidadesInv WHERE idItem = ? AND idUnidad = ?"), nullptr,
                            {item, unidad}) ||
      !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"), &filas,
                            {item, unidad}) ||
      filas != 1)
    return terminar(Falla::BaseDeDatos);
  if (!UnidadesInventario(db_).ActualizarSolicitarDescomponer(idItem)) return terminar(Falla::BaseDeDatos);
  return db_.vCommitTrans() ? Falla::Ninguna : terminar(Falla::BaseDeDatos);
}

// Copies the name and abbreviation of a unit of measure onto the item's principal row; the code of
// that row stays the same. Being a single update, it opens no transaction of its own. The number
// of rows changed is not asked for, so an item without a principal row also gives Ninguna.
Presentaciones::Falla Presentaciones::EstablecerNombrePrincipal(const QString& idItem, const QString& idUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Left empty for the default code, so the update clears any name given earlier, and
  // FilaPresentacion then shows the plain description.
  QString nombre, abreviatura;
  if (!igual(idUnidad, kUnidadPredeterminada)) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT NombreCompleto, Abreviatura FROM Unidades WHERE idUnidad = ?"),
                          {s.ValorStrg(idUnidad, false)}))
      return Falla::BaseDeDatos;
    if (rs.Eof()) return Falla::NoEncontrada;
    nombre = rs.Texto(QStringLiteral("NombreCompleto"));
    abreviatura = rs.Texto(QStringLiteral("Abreviatura"));
  }
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidades SET NombreCompletoPrincipal = ?, "
                                             "AbreviaturaPrincipal = ? WHERE idItem = ? AND EsPrincipal = ") +
                                  s.sTrue(),
                              nullptr, {s.ValorStrg(nombre), s.ValorStrg(abreviatura), s.ValorStrg(idItem, false)})
             ? Falla::Ninguna
             : Falla::BaseDeDatos;
}

// The meaning of unidad depends on the failure: for DescomponerMayor and DescomponerCiclo the
// sentence speaks of the unit to break into, while for ConExistencia and OtraLaDescompone it is
// the one being deleted. Callers must pass the matching code.
QString Presentaciones::Mensaje(Falla f, const QString& item, const QString& unidad) {
  switch (f) {
    case Falla::Ninguna:
    // A database failure has no text here, just like success, so an empty message must not be
    // taken to mean that the operation worked.
    case Falla::BaseDeDatos: return {};
    case Falla::NoCalifica:
      return QStringLiteral("El Item ") + item +
             QStringLiteral(" no califica para definirle unidades alternas.\r\nVerifique que el mismo no sea un "
                            "compuesto o servicio, que pertenezca al inventario, que no gestione tallas, o bien que "
                            "no requiera seriales");
    case Falla::MultiplicadorMenorQueUno: return QStringLiteral("Este valor debe ser mayor o igual a 1");
    case Falla::DescomponerEnSiMisma:
      return QStringLiteral("La unidad ") + unidad + QStringLiteral(" no puede descomponerse en sí misma");
    case Falla::DescomponerNoEncontrada: return QStringLiteral("Error al verificar la unidad al descomponer");
    case Falla::DescomponerMayor:
      return QStringLiteral("La unidad ") + unidad +
             QStringLiteral(" es una unidad mayor. Debe descomponerse en unidades menores");
    case Falla::DescomponerCiclo:
      return QStringLiteral("La unidad ") + unidad +
             QStringLiteral(" se descompone, directamente o a través de otras, en la unidad que edita. Debe "
                            "descomponerse en unidades menores");
    case Falla::ExistenciaImpideCambio:
      return QStringLiteral("Antes de cambiar este campo, el Item ") + item +
             QStringLiteral(" debe tener cantidad cero en todos los depósitos para esta unidad");
    case Falla::NoEncontrada:
      return QStringLiteral("No se pudo cargar unidad/presentación, verifique que no sea la principal");
    case Falla::EsPrincipal: return QStringLiteral("No se puede eliminar la unidad o presentación principal");
    case Falla::ConExistencia:
      return QStringLiteral("No se puede eliminar la unidad ") + unidad + QStringLiteral(": el Item ") + item +
             QStringLiteral(" tiene existencia en ella en algún inventario");
    case Falla::OtraLaDescompone:
      return QStringLiteral("No se puede eliminar la unidad ") + unidad +
             QStringLiteral(": otra unidad del Item ") + item + QStringLiteral(" se descompone en ella");
  }
  // Reached only by a value outside the listed cases; the switch has no default, which lets a
  // compiler warn when a new Falla is added without a text.
  return {};
}
