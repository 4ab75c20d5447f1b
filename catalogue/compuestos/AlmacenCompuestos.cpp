/*
 * Keeps items made of other items: it reads an item with its component list, adds and removes
 * components, and writes the item's cost. Reading first creates the unit values missing in the
 * current inventory, then returns the data together with a reason when the item may not be a
 * composite. Adding checks its rules before a transaction is opened, and the list, the item's type
 * and its serial flag then change together or not at all. The composite type follows the list: it
 * is set with a component and taken away with the last one.
 */
#include "compuestos/AlmacenCompuestos.h"

#include <QSqlQuery>
#include <utility>

#include "DecimalComoTexto.h"
#include "ServiciosInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "items/AlmacenItems.h"
#include "tags/AlmacenTags.h"

namespace {

// Used both as the code of the cost layer and as the unit of last resort when an item has no
// principal unit.
const QString kCapaPredeterminada = QStringLiteral("DEF");

// Ends the transaction that a failed step doomed; the error waiting in the
// database object is shown once it has ended.
RechazoCompuesto deshacer(clsDB& db) {
  // At level 0 no transaction is open and there is nothing to roll back. The fixed result lets a
  // failed step end with a single return.
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  return RechazoCompuesto::FalloBD;
}

// Spaces at the ends and letter case do not count, so " ab1" and "AB1" are the same code.
bool mismoCodigo(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString AlmacenCompuestos::SQLCodigos(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() + QStringLiteral(" AND TipoItem=") +
         QString::number(kTipoCompuesto);
}

// Offers plain items, leaving out the item itself and the components it already has. The text ends
// inside its WHERE, so that a further AND can be added to it.
QString AlmacenCompuestos::SQLCandidatos(const QString& idItem) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString k = s.Strg(idItem, false);
  return QStringLiteral("SELECT idItem, idItem AS ") + s.nC(QStringLiteral("Codigo")) +
         QStringLiteral(", Descripcion, idMarca as ") + s.nC(QStringLiteral("Marca")) +
         QStringLiteral(" FROM Items WHERE TipoItem = 0 AND idItem <> ") + k +
         QStringLiteral(" AND idItem NOT IN ( SELECT idRenglon FROM ItemCompuestoDetalle WHERE idItem = ") + k +
         QStringLiteral(") ");
}

// The parentheses are needed: without them the OR would let a matching description bypass the
// filters on type, own code and components already listed.
QString AlmacenCompuestos::SQLBusquedaCandidatos(const QString& idItem, const QString& texto) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return SQLCandidatos(idItem) + QStringLiteral(" AND ( ") + s.CondicionLike(QStringLiteral("idItem"), texto) +
         QStringLiteral(" OR ") + s.CondicionLike(QStringLiteral("Descripcion"), texto) + QStringLiteral(" )");
}

// The inventory service is asked first, then the item's units, and "DEF" is the answer when
// neither has one. The query runs without an error message, so a failure ends in "DEF" as well.
QString AlmacenCompuestos::UnidadPrincipal(const QString& idItem) {
  const QString servicio = Servicio<ServiciosInventario>()->UnidadPrincipalItem(idItem, db_, db_.Sintaxis());
  if (!servicio.isEmpty()) return servicio;
  clsRecordset rs;
  if (db_.AbrirRsParam(rs,
                       QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") +
                           db_.Sintaxis().sTrue(),
                       {db_.Sintaxis().ValorStrg(idItem, false)}, {.avisarError = false}) &&
      !rs.Eof())
    return rs.Texto(QStringLiteral("idUnidad"));
  return kCapaPredeterminada;
}

// The order matters: the layers are selected from the inventory rows, including those the first
// statement has just added. NOT EXISTS leaves present rows untouched, so running it again adds
// nothing. One transaction keeps a unit from getting its values without its layer.
bool AlmacenCompuestos::completarUnidadesInv(const QString& idItem) {
  // Units that have no values in this inventory yet get them (no cost, no
  // limits), with their "DEF" layer, so that the costs can be read and
  // written here.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant inv = s.ValorStrg(inv_, false);
  const QVariant item = s.ValorStrg(idItem, false);
  if (!db_.vBeginTrans()) return false;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) SELECT ?, IU.idItem, IU.idUnidad "
                         "FROM ItemsUnidades IU WHERE IU.idItem = ? AND NOT EXISTS (SELECT 1 FROM ItemsUnidadesInv X "
                         "WHERE X.Inv = ? AND X.idItem = IU.idItem AND X.idUnidad = IU.idUnidad)"),
          nullptr, {inv, item, inv}) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                         "SELECT X.Inv, X.idItem, X.idUnidad, ?, X.CostoActual FROM ItemsUnidadesInv X WHERE X.Inv = ? "
                         "AND X.idItem = ? AND NOT EXISTS (SELECT 1 FROM ItemsUnidadesInvCapas C WHERE C.Inv = X.Inv "
                         "AND C.idItem = X.idItem AND C.idUnidad = X.idUnidad AND C.ItemCapaCodigo = ?)"),
          nullptr, {kCapaPredeterminada, inv, item, kCapaPredeterminada})) {
    deshacer(db_);
    return false;
  }
  return db_.vCommitTrans();
}

// Appends to valores in the order of the question marks: the service's unit three times when there
// is one, then inventory, inventory, "DEF" and item. That makes seven values with a service unit
// and four without. Whatever comes in extra must hold no question marks, or the order would shift.
QString AlmacenCompuestos::sqlItem(const QString& idItem, const QString& servicio, const QString& extra,
                                   QVariantList& valores) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One pass over the item's units: the item, its principal unit with its
  // cost here, how many units it has, and whether any of them still lacks
  // its values here. Without such an item the single row of the totals
  // comes back with a Null code.
  const QString principal = servicio.isEmpty() ? QStringLiteral("F.EsPrincipal = ") + s.sTrue()
                                               : QStringLiteral("F.idUnidad = ?");
  // The principal condition is written three times in the SELECT list, so its value is bound three
  // times, ahead of those of the joins.
  if (!servicio.isEmpty())
    for (int i = 0; i < 3; ++i) valores << s.ValorStrg(servicio, false);
  valores << s.ValorStrg(inv_, false) << s.ValorStrg(inv_, false) << kCapaPredeterminada << s.ValorStrg(idItem, false);
  // A unit counts once in Faltan whether it lacks the inventory row, the layer or both: with three
  // units, one without its row and another without its layer, Faltan is 2. An item with no units
  // gives 0, because its single joined row has a Null unit.
  return QStringLiteral("SELECT I.idItem, I.CantidadAutomaticaCompuesto, I.RequiereSeriales, I.TipoItem, "
                        "I.Descripcion, MAX(CASE WHEN ") +
         principal + QStringLiteral(" THEN F.idUnidad END) AS UnidadPrincipal, MAX(CASE WHEN ") + principal +
         QStringLiteral(" THEN X.idUnidad END) AS UnidadInv, ") +
         DecimalComoTexto(s, QStringLiteral("MAX(CASE WHEN ") + principal + QStringLiteral(" THEN X.CostoActual END)")) +
         QStringLiteral(" AS CostoActual, COUNT(F.idUnidad) AS NUnidades, SUM(CASE WHEN "
                        "F.idUnidad IS NOT NULL AND (X.idUnidad IS NULL OR C.idUnidad IS NULL) THEN 1 ELSE 0 END) "
                        "AS Faltan") +
         extra +
         QStringLiteral(" FROM Items I LEFT JOIN ItemsUnidades F ON F.idItem = I.idItem LEFT JOIN ItemsUnidadesInv X "
                        "ON (X.Inv = ? AND X.idItem = F.idItem AND X.idUnidad = F.idUnidad) LEFT JOIN "
                        "ItemsUnidadesInvCapas C ON (C.Inv = ? AND C.idItem = F.idItem AND C.idUnidad = F.idUnidad "
                        "AND C.ItemCapaCodigo = ?) WHERE I.idItem = ?");
}

// The text in antes goes in front of the columns and so shifts their positions. Values are
// appended, so they follow those of an earlier part of the same statement. The left joins keep a
// component on the list even when it has no item row, no principal unit or no cost here.
QString AlmacenCompuestos::sqlRenglones(const QString& antes, QVariantList& valores, const QString& idItem) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Each component with its principal unit's cost in this inventory, when
  // it has one.
  valores << s.ValorStrg(inv_, false) << s.ValorStrg(idItem, false);
  return QStringLiteral("SELECT ") + antes + QStringLiteral("ICD.idRenglon, ") +
         DecimalComoTexto(s, QStringLiteral("ICD.Cant")) +
         QStringLiteral(", ICD.DescripcionMedida, ICD.Opcion, ICD.TipoRenglon, ICD.OpcionSeleccionMultiple, "
                        "I.Descripcion, ") +
         DecimalComoTexto(s, QStringLiteral("IUI.CostoActual")) +
         QStringLiteral(" FROM ItemCompuestoDetalle ICD LEFT JOIN Items I ON I.idItem = ICD.idRenglon LEFT JOIN "
                        "ItemsUnidades IU ON (IU.idItem = ICD.idRenglon AND IU.EsPrincipal = ") +
         s.sTrue() +
         QStringLiteral(") LEFT JOIN ItemsUnidadesInv IUI ON (IUI.Inv = ? AND IUI.idItem = IU.idItem AND "
                        "IUI.idUnidad = IU.idUnidad) WHERE ICD.idItem = ?");
}

namespace {

// The columns of the item's query, and of the list's after them when both
// come in one statement.
constexpr int kColumnasItem = 10;
// Both counts must match the SELECT lists, because the Null padding is made from them and a UNION
// needs equal widths. A joined row has 10 + 8 = 18 columns, and the cost of a component is at
// position 10 + 7 = 17. A column added to either query has to be counted here and read below.
constexpr int kColumnasRenglon = 8;

// The item's single row, taken by position as the driver reads it.
struct FilaItem {
  bool hay = false;  // the item's code is not Null
  QString idItem, descripcion, unidadPrincipal;
  bool cantidadAutomatica = false, requiereSeriales = false, sinUnidadInv = true;
  qint32 tipoItem = 0, unidades = 0, faltan = 0;
  Monto costo;
};

// The positions follow the column order of sqlItem, so the two must be changed together. On a Null
// code the other fields keep their defaults.
void leerFilaItem(const QSqlQuery& q, FilaItem& f) {
  f.hay = !q.isNull(0);
  if (!f.hay) return;
  f.idItem = clsRecordset::TextoDe(q.value(0));
  f.cantidadAutomatica = clsRecordset::LogicoDe(q.value(1));
  f.requiereSeriales = clsRecordset::LogicoDe(q.value(2));
  f.tipoItem = clsRecordset::EnteroDe(q.value(3));
  f.descripcion = clsRecordset::TextoDe(q.value(4));
  f.unidadPrincipal = clsRecordset::TextoDe(q.value(5));
  f.sinUnidadInv = q.isNull(6);
  f.costo = clsRecordset::MontoDe(q.value(7));
  f.unidades = clsRecordset::EnteroDe(q.value(8));
  f.faltan = clsRecordset::EnteroDe(q.value(9));
}

// A line of the list from its columns starting at `b`.
RenglonCompuesto renglonDe(const QSqlQuery& q, int b) {
  // The base is 0 when the list is read alone and 10 in the joined statement.
  RenglonCompuesto r;
  r.idRenglon = clsRecordset::TextoDe(q.value(b));
  r.Cant = clsRecordset::MontoDe(q.value(b + 1));
  r.DescripcionMedida = clsRecordset::TextoDe(q.value(b + 2));
  r.Opcion = clsRecordset::TextoDe(q.value(b + 3));
  r.TipoRenglon = clsRecordset::EnteroDe(q.value(b + 4));
  r.OpcionSeleccionMultiple = clsRecordset::LogicoDe(q.value(b + 5));
  r.Descripcion = clsRecordset::TextoDe(q.value(b + 6));
  // The cost is never Null in its row: a Null is a unit without one.
  r.conCosto = !q.isNull(b + 7);
  r.CostoUnitario = r.conCosto ? clsRecordset::MontoDe(q.value(b + 7)) : Monto();
  return r;
}

// Each Null brings its own comma, so nulos(2) is "NULL, NULL, " and can stand directly before
// further columns. Used at the end of a list, the last comma has to be cut off.
QString nulos(int n) {
  QString t;
  for (int i = 0; i < n; ++i) t += QStringLiteral("NULL, ");
  return t;
}

}  // namespace

LecturaFicha AlmacenCompuestos::Leer(const QString& idItem, DatosCompuesto& d, RechazoCompuesto& rechazo) {
  return leer(idItem, d, rechazo, nullptr);
}

LecturaFicha AlmacenCompuestos::LeerConRenglones(const QString& idItem, DatosCompuesto& d,
                                                 RechazoCompuesto& rechazo, ListaCompuesto& lista) {
  return leer(idItem, d, rechazo, &lista);
}

// Both public reads end here; a null lista means that the components are not wanted. The item is
// read once, and a second time if unit values had to be created. The results are cleared at the
// start, so an early return does not leave data of a previous item.
LecturaFicha AlmacenCompuestos::leer(const QString& idItem, DatosCompuesto& d, RechazoCompuesto& rechazo,
                                     ListaCompuesto* lista) {
  d = DatosCompuesto{};
  rechazo = RechazoCompuesto::Ninguno;
  if (lista) *lista = ListaCompuesto{};
  if (idItem.trimmed().isEmpty()) return LecturaFicha::NoExiste;
  // Asked before the query because the unit given by the service, when there is one, takes the
  // place of the one marked as principal.
  const QString servicio = Servicio<ServiciosInventario>()->UnidadPrincipalItem(idItem, db_, db_.Sintaxis());
  // A server answers the item and its list in one statement, one round
  // trip; the embedded engine has no round trip to save and runs the two
  // apart faster than joined in one.
  const bool juntos = lista && db_.Sintaxis().SintaxisSQL() == esSQL_MySQL;
  QVariantList valores;
  QString sql;
  if (!juntos) {
    sql = sqlItem(idItem, servicio, QString(), valores);
  } else {
    // The item's row has no component code; each line of the list has one
    // and Nulls in the item's columns.
    QString extra = QStringLiteral(", ") + nulos(kColumnasRenglon);
    // Takes off the final comma and space, since FROM follows directly.
    extra.chop(2);
    // Each part adds its values in turn: the item's come first.
    sql = sqlItem(idItem, servicio, extra, valores);
    sql += QStringLiteral(" UNION ALL ") + sqlRenglones(nulos(kColumnasItem), valores, idItem);
  }
  FilaItem f;
  QList<RenglonCompuesto> renglones;
  Monto suma;
  // May run twice, so it resets what it gathers; otherwise the second pass would double the
  // components and their sum.
  const auto correr = [&] {
    f = FilaItem{};
    renglones.clear();
    suma = Monto();
    return db_.SentenciaReutilizable(sql).Recorrer(valores, [&](const QSqlQuery& q) {
      // In the joined statement this column is the component's code: Null in the item's row,
      // filled in those of the list.
      if (juntos && !q.isNull(kColumnasItem)) {
        RenglonCompuesto r = renglonDe(q, kColumnasItem);
        suma += r.CostoTotal();
        renglones.append(std::move(r));
        return;
      }
      leerFilaItem(q, f);
    });
  };
  if (!correr()) return LecturaFicha::Error;
  if (!f.hay) return LecturaFicha::NoExiste;
  if (f.faltan > 0) {
    // The first pass saw the units without their new rows, so the costs have to be read again.
    // With the joined statement this reads the components again as well.
    if (!completarUnidadesInv(idItem) || !correr()) return LecturaFicha::Error;
    if (!f.hay) return LecturaFicha::NoExiste;
  }
  // The service's unit wins over the one found in the item's units, matching the condition used in
  // the query.
  d.Unidad = servicio.isEmpty() ? f.unidadPrincipal : servicio;
  if (d.Unidad.isEmpty()) d.Unidad = kCapaPredeterminada;
  // Without its principal unit's row in this inventory there is nothing
  // to show.
  if (f.sinUnidadInv) return LecturaFicha::NoExiste;
  d.idItem = f.idItem;
  d.Descripcion = f.descripcion;
  d.CostoActual = f.costo;
  d.TipoItem = f.tipoItem;
  d.RequiereSeriales = f.requiereSeriales;
  d.CantidadAutomaticaCompuesto = f.cantidadAutomatica;
  // The reason does not stop the read: the data is filled and the result is still Leido. The first
  // rule that applies is the one reported, so an item with serials and three units gives
  // ItemConSeriales.
  if (d.RequiereSeriales) rechazo = RechazoCompuesto::ItemConSeriales;
  else if (d.TipoItem == kTipoServicio) rechazo = RechazoCompuesto::ItemServicio;
  else if (f.unidades > 1) rechazo = RechazoCompuesto::ItemMultiplesUnidades;
  if (juntos) {
    lista->renglones = std::move(renglones);
    lista->SumaCostos = suma;
  } else if (lista && !CargarRenglones(idItem, *lista)) {
    return LecturaFicha::Error;
  }
  return LecturaFicha::Leido;
}

// Used by itself to refresh the list, and by leer when the two queries run apart. The sum is built
// from the same rows that are returned, so it matches them.
bool AlmacenCompuestos::CargarRenglones(const QString& idItem, ListaCompuesto& lista) {
  lista = ListaCompuesto{};
  // One query for the whole list; the card reads every row once, in the
  // order of the columns: by position as the driver hands them over,
  // without a set.
  QVariantList valores;
  const QString sql = sqlRenglones(QString(), valores, idItem);
  QList<RenglonCompuesto> renglones;
  Monto suma;
  const bool ok = db_.SentenciaReutilizable(sql).Recorrer(valores, [&](const QSqlQuery& q) {
    RenglonCompuesto r = renglonDe(q, 0);
    suma += r.CostoTotal();
    renglones.append(std::move(r));
  });
  // A failed read leaves the list empty, never half read.
  if (!ok) return false;
  lista.renglones = std::move(renglones);
  lista.SumaCostos = suma;
  return true;
}

bool AlmacenCompuestos::hay(const QString& sql) { return db_.HayRegistrosSQL(sql); }

bool AlmacenCompuestos::ExisteItem(const QString& idItem) {
  return hay(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + db_.Sintaxis().Strg(idItem, false));
}

// Follows the components downwards from componente at any depth: if A holds B and B holds C,
// ContieneA of A and C is true. Equal codes count as contained without a query, and exito then
// stays as the caller set it.
bool AlmacenCompuestos::ContieneA(const QString& componente, const QString& idItem, bool* exito) {
  if (mismoCodigo(componente, idItem)) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // UNION drops repeated codes, so a loop already in the data still ends.
  return db_.HayRegistrosSQL(
      QStringLiteral("WITH RECURSIVE cadena (id) AS (SELECT idRenglon FROM ItemCompuestoDetalle WHERE idItem = ") +
          s.Strg(componente, false) +
          QStringLiteral(" UNION SELECT D.idRenglon FROM ItemCompuestoDetalle D INNER JOIN cadena ON D.idItem = "
                         "cadena.id) SELECT id FROM cadena WHERE id = ") +
          s.Strg(idItem, false),
      exito);
}

// Works the flag out again from the whole list, so adding and removing can share it. It has to run
// after the list has changed and inside the same transaction. A failed query returns false before
// the update, so its empty answer is not stored as an item without serials.
bool AlmacenCompuestos::actualizarSerialCompuesto(const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString k = s.Strg(idItem, false);
  bool exito = false;
  const bool seriales = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idRenglon FROM ItemCompuestoDetalle WHERE idItem = ") + k +
          QStringLiteral(" AND idRenglon IN (SELECT idItem FROM Items WHERE RequiereSeriales = ") + s.sTrue() +
          QStringLiteral(")"),
      &exito);
  return exito && db_.EjecutarSQL(QStringLiteral("UPDATE Items SET RequiereSerialesCompuesto = ") +
                                  s.Logico(seriales) + QStringLiteral(" WHERE idItem = ") + k);
}

// The checks go from the arguments to the item, then to the component and last to how the two
// relate, and the first one that fails gives the reason. They run before the transaction, so a
// refusal has nothing to undo. Adding a component that is already listed replaces its row.
RechazoCompuesto AlmacenCompuestos::AgregarComponente(const QString& idItem, const QString& idRenglon,
                                                      const Monto& cantidad, const QString& descripcionMedida,
                                                      qint32 tipoRenglon) {
  using R = RechazoCompuesto;
  const QString c = idRenglon.trimmed();
  if (c.isEmpty()) return R::ComponenteVacio;
  // Zero is refused along with negative quantities.
  if (cantidad <= Monto()) return R::CantidadInvalida;
  if (mismoCodigo(c, idItem)) return R::ComponentePropio;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString k = s.Strg(idItem, false);
  const QString lc = s.Strg(c, false);

  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idItem, TipoItem, RequiereSeriales FROM Items WHERE idItem = ") + k))
    return R::FalloBD;
  // An item without a row is reported as a database failure, unlike a missing component, which has
  // its own reason.
  if (rs.Eof()) return R::FalloBD;
  const qint32 tipo = rs.Entero(QStringLiteral("TipoItem"));
  const bool seriales = rs.Logico(QStringLiteral("RequiereSeriales"));
  rs.Close();
  if (seriales) return R::ItemConSeriales;
  if (tipo == kTipoServicio) return R::ItemServicio;
  if (AlmacenItems(db_).CantidadUnidadesItem(idItem) > 1) return R::ItemMultiplesUnidades;

  bool exito = false;
  // The component as the item master spells its code.
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + lc)) return R::FalloBD;
  if (rs.Eof()) return R::ComponenteNoExiste;
  // The stored row takes this spelling, while the queries go on using the trimmed code that was
  // passed in.
  const QString componente = rs.Texto(QStringLiteral("idItem"));
  rs.Close();
  // Tested before the composite check below, which would also refuse such a component but with a
  // less exact reason.
  const bool ciclo = ContieneA(c, idItem, &exito);
  if (!exito) return R::FalloBD;
  if (ciclo) return R::ComponenteContieneItem;
  // A component counts as composite by its type or by having a list of its own. The second query
  // is skipped if the first one failed, so exito still tells of that failure.
  const bool compuesto =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + lc +
                              QStringLiteral(" AND (TipoItem = 1)"),
                          &exito) ||
      (exito && db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM ItemCompuestoDetalle WHERE idItem = ") + lc,
                                    &exito));
  if (!exito) return R::FalloBD;
  if (compuesto) return R::ComponenteCompuesto;
  // The other half of the one-level rule: an item already used as a component may not get
  // components of its own.
  const bool esComponente =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idRenglon FROM ItemCompuestoDetalle WHERE idRenglon = ") + k, &exito);
  if (!exito) return R::FalloBD;
  if (esComponente) return R::ItemEsComponente;
  // An article that still holds stock would lose sight of it once it is
  // no longer stocked by itself.
  const bool tieneRenglones =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM ItemCompuestoDetalle WHERE idItem = ") + k, &exito);
  if (!exito) return R::FalloBD;
  // Needed for the first component alone, when the item is about to stop being stocked. Quantities
  // of opposite sign do not cancel out here, since one row other than zero is enough to refuse.
  if (!tieneRenglones) {
    const bool existencia = db_.HayRegistrosSQL(
        QStringLiteral("SELECT idItem FROM Cantidades WHERE idItem = ") + k + QStringLiteral(" AND Cantidad <> 0"),
        &exito);
    if (!exito) return R::FalloBD;
    if (existencia) return R::ItemConExistencia;
  }

  if (!db_.vBeginTrans()) return R::FalloBD;
  // Removing the old row first makes the add a replacement as well. The insert does not name the
  // option columns, so a component added again loses its option group and takes the column
  // defaults.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM ItemCompuestoDetalle WHERE idItem = ") + k +
                       QStringLiteral(" AND idRenglon = ") + lc))
    return deshacer(db_);
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemCompuestoDetalle ( idItem, idRenglon, Cant, DescripcionMedida, TipoRenglon ) "
                         "VALUES (?, ?, ") +
              s.CampoMonedaMoneda(cantidad.diezmilesimas()) + QStringLiteral(", ?, ?)"),
          nullptr,
          {s.ValorStrg(idItem, false), s.ValorStrg(componente, false), s.ValorStrg(descripcionMedida, true),
           tipoRenglon == 1 ? 1 : 0}))
    return deshacer(db_);
  // From here on the item is a composite and is no longer stocked by itself. The statement is
  // repeated for later components and then changes nothing.
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE Items SET TipoItem = 1, Inventariar = ") + s.sFalse() +
                       QStringLiteral(" WHERE idItem = ") + k))
    return deshacer(db_);
  // Comes after the insert so that the new component is counted.
  if (!actualizarSerialCompuesto(idItem)) return deshacer(db_);
  return db_.vCommitTrans() ? R::Ninguno : R::FalloBD;
}

// The reverse of adding: the row goes, and the item becomes plain again when its list is empty. A
// code that is not on the list deletes nothing, and the item's type and flag are still brought
// into line with the list.
RechazoCompuesto AlmacenCompuestos::QuitarComponente(const QString& idItem, const QString& idRenglon) {
  using R = RechazoCompuesto;
  if (idRenglon.trimmed().isEmpty()) return R::ComponenteVacio;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString k = s.Strg(idItem, false);
  if (!db_.vBeginTrans()) return R::FalloBD;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM ItemCompuestoDetalle WHERE idItem = ") + k +
                       QStringLiteral(" AND idRenglon = ") + s.Strg(idRenglon, false)))
    return deshacer(db_);
  bool exito = false;
  const bool quedan =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM ItemCompuestoDetalle WHERE idItem = ") + k, &exito);
  // Without this check a failed query would look like an empty list and turn a composite back into
  // a plain stocked item.
  if (!exito) return deshacer(db_);
  if (!quedan && !db_.EjecutarSQL(QStringLiteral("UPDATE Items SET TipoItem=0, Inventariar = ") + s.sTrue() +
                                  QStringLiteral(" WHERE idItem = ") + k))
    return deshacer(db_);
  // The removed component may have been the last one with serials, so the flag is worked out
  // again.
  if (!actualizarSerialCompuesto(idItem)) return deshacer(db_);
  return db_.vCommitTrans() ? R::Ninguno : R::FalloBD;
}

// The cost is held in two places, the unit's inventory row and its "DEF" layer, and one
// transaction keeps them equal. Other units, layers and inventories are not touched. No rows are
// created here; reading the item is what adds the missing ones.
bool AlmacenCompuestos::SincronizarCosto(const QString& idItem, const Monto& costo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString u = UnidadPrincipal(idItem);
  // Shared by both updates, so they address the same inventory, item and unit; the second one
  // narrows it to the layer.
  const QString condicion = QStringLiteral(" WHERE Inv = ") + s.Strg(inv_, false) + QStringLiteral(" AND idItem = ") +
                            s.Strg(idItem, false) + QStringLiteral(" AND idUnidad = ") + s.Strg(u, false);
  const QString monto = s.CampoMonedaMoneda(costo.diezmilesimas());
  if (!db_.vBeginTrans()) return false;
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = ") + monto + condicion) ||
      !db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual = ") + monto + condicion +
                       QStringLiteral(" AND ItemCapaCodigo = ") + s.Strg(kCapaPredeterminada, false))) {
    deshacer(db_);
    return false;
  }
  return db_.vCommitTrans();
}

// Tells whether the component is listed with a quantity of exactly 1, the case in which
// EstablecerOpcion stores single choice.
bool AlmacenCompuestos::CantidadEsUno(const QString& idItem, const QString& idRenglon) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return hay(QStringLiteral("SELECT idItem, idRenglon FROM ItemCompuestoDetalle WHERE idItem = ") +
             s.Strg(idItem, false) + QStringLiteral(" AND idRenglon = ") + s.Strg(idRenglon, false) +
             QStringLiteral(" AND Cant=1"));
}

// The choice is decided in the statement from the stored quantity: with multiple true, a quantity
// of 1 stores false and a quantity of 3 stores true. The result is true when exactly one row was
// updated, so a component that is not on the list gives false.
bool AlmacenCompuestos::EstablecerOpcion(const QString& idItem, const QString& idRenglon, const QString& grupo,
                                         bool multiple) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The group's name is trimmed and put in the same form as other proper names, so that different
  // typings of one group come out alike.
  const QString nombre = AlmacenTags::NombrePropio(grupo.trimmed());
  qint32 filas = 0;
  // A quantity of 1 leaves nothing to share out: single choice.
  return db_.EjecutarSQLParam(
             QStringLiteral("UPDATE ItemCompuestoDetalle SET Opcion = ?, OpcionSeleccionMultiple = CASE WHEN Cant = "
                            "1 THEN ") +
                 s.sFalse() + QStringLiteral(" ELSE ") + s.Logico(multiple) +
                 QStringLiteral(" END WHERE idItem = ? AND idRenglon = ?"),
             &filas, {s.ValorStrg(nombre, true), s.ValorStrg(idItem, false), s.ValorStrg(idRenglon, false)}) &&
         filas == 1;
}
