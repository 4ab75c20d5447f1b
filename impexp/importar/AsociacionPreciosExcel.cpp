/*
 * Sorts spreadsheet rows into updates of known items, new items and rows left alone. Asociar
 * collects the distinct codes, reads their items and, where a row could bring an alternate unit,
 * the item's first other unit, into hashes keyed by upper-case code. Only then does it walk the
 * rows, so a failed query returns before any row is touched and the walk needs the database just
 * for tax rates. The outcome is written into the rows themselves, with the two counters as a
 * summary.
 */
#include "importar/AsociacionPreciosExcel.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
// Serves as price list, as price layer code and as the principal unit given to new items.
const QString kDEF = QStringLiteral("DEF");

// One item as the batch query returned it. conPrincipal and hayPrecio record whether the column
// was null, because unidad and precio turn a null into an empty text or a default amount.
struct ItemLeido {
  QString idItem;
  bool requiereSeriales = false;
  bool conPrincipal = false;  // it has a principal unit in the inventory
  qint32 clase = 0;
  bool exento = false;
  QString descripcion;
  QString unidad;
  Monto costo;
  bool hayPrecio = false;
  Monto precio;
};

bool logico(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

Monto monto(const QVariant& v) { return v.isNull() ? Monto() : Monto::desdeVariant(v).value_or(Monto()); }

// The larger amount comes first so the difference is never negative. The limit itself counts as a
// change: with a minimum of 0.01, 10.00 and 10.004 are equal, but 10.00 and 10.01 are not.
bool igual(const Monto& a, const Monto& b, const Monto& minimo) {
  const Monto d = a > b ? a - b : b - a;
  return d < minimo;
}

// The codes in batches, as literal lists.
QStringList lotes(const QStringList& codigos, const clsSQLSyntaxEngine& s) {
  QStringList r;
  // With 950 codes the batches hold 400, 400 and 150. An empty list gives no batch, so the readers
  // then run no query and succeed.
  for (qsizetype i = 0; i < codigos.size(); i += AsociacionPreciosExcel::kCodigosPorConsulta)
    r << s.ListaString(codigos.mid(i, AsociacionPreciosExcel::kCodigosPorConsulta));
  return r;
}

bool leerItems(clsDB& db, const QString& inventario, const QStringList& codigos, QHash<QString, ItemLeido>& items) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  for (const QString& lista : lotes(codigos, s)) {
    clsRecordset rs;
    const QString sql = AsociacionPreciosExcel::SQLItems(s, inventario, lista);
    if (!db.AbrirRs(rs, sql)) return false;
    for (; !rs.Eof(); rs.MoveNext()) {
      // The key is upper case because Asociar looks rows up that way; idItem keeps the database's
      // own spelling for the link.
      const QString codigo = rs.Valor(0).toString().toUpper();
      if (items.contains(codigo)) continue;  // only the first record counts
      ItemLeido it;
      it.idItem = rs.Valor(0).toString();
      it.requiereSeriales = logico(rs.Valor(1));
      it.clase = rs.Valor(2).toInt();
      it.exento = logico(rs.Valor(3));
      it.descripcion = rs.Valor(4).toString();
      // A null unit means the item exists but has no principal unit in this inventory, which
      // Asociar treats differently from an item that doesn't exist.
      it.conPrincipal = !rs.Valor(5).isNull();
      it.unidad = rs.Valor(5).toString();
      it.costo = monto(rs.Valor(6));
      it.hayPrecio = !rs.Valor(7).isNull();
      it.precio = monto(rs.Valor(7));
      items.insert(codigo, it);
    }
  }
  return true;
}

// Keeps one non-principal unit per item, the first by idUnidad, as that is the unit a row's
// alternate unit must agree with.
bool leerOtrasUnidades(clsDB& db, const QStringList& codigos,
                       QHash<QString, AsociacionPreciosExcel::UnidadExistente>& unidades) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  for (const QString& lista : lotes(codigos, s)) {
    clsRecordset rs;
    const QString sql = QStringLiteral("SELECT idItem, idUnidad, Multiplicador FROM ItemsUnidades WHERE idItem IN") +
                        lista + QStringLiteral(" AND EsPrincipal = ") + s.sFalse() +
                        QStringLiteral(" ORDER BY idItem, idUnidad");
    if (!db.AbrirRs(rs, sql)) return false;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString codigo = rs.Valor(0).toString().toUpper();
      if (unidades.contains(codigo)) continue;
      AsociacionPreciosExcel::UnidadExistente u;
      u.hay = true;
      u.idUnidad = rs.Valor(1).toString();
      // A multiplier that is null or doesn't fit becomes 0. It can't equal a row's multiplier,
      // which must be above 1, so that unit blocks the alternate update.
      u.multiplicador = Monto::desdeVariant(rs.Valor(2)).value_or(Monto()).aEntero32().value_or(0);
      unidades.insert(codigo, u);
    }
  }
  return true;
}

// The part of the test that needs only the row, so Asociar can also use it to choose which codes
// deserve the second query.
bool candidataAlterna(const typeRenglonExcel& r) {
  return !r.UnidadAlterna.isEmpty() && r.UnidadAlterna.compare(kDEF, Qt::CaseInsensitive) != 0 &&
         r.Multiplicador > 1;
}
}  // namespace

// Left joins keep an item that lacks a unit or price here, with nulls in those columns. The CASE
// sorts null units last, so leerItems, which keeps a code's first record, prefers a unit that is
// in the inventory. The price join takes its keys from that unit, so without a unit there is no
// price either.
QString AsociacionPreciosExcel::SQLItems(const clsSQLSyntaxEngine& s, const QString& inventario,
                                         const QString& listaCodigos) {
  // The units' tables themselves rather than their view: a view that is a
  // join cannot be flattened into an outer join, and SQLite would build it
  // whole for every code.
  return QStringLiteral("SELECT I.idItem, I.RequiereSeriales, I.ClaseI, I.Exento, I.Descripcion, IUI.idUnidad, "
                        "IUI.CostoActual, P.Precio FROM Items I LEFT JOIN ItemsUnidades IU ON IU.idItem = I.idItem "
                        "AND IU.EsPrincipal = ") +
         s.sTrue() +
         QStringLiteral(" LEFT JOIN ItemsUnidadesInv IUI ON IUI.idItem = IU.idItem AND IUI.idUnidad = IU.idUnidad AND "
                        "IUI.Inv = ") +
         s.Strg(inventario) +
         QStringLiteral(" LEFT JOIN Precios P ON P.idItem = IUI.idItem AND P.idUnidad = IUI.idUnidad AND P.idLista = ") +
         s.Strg(kDEF) + QStringLiteral(" AND P.Inv = IUI.Inv AND P.ItemCapaCodigo = ") + s.Strg(kDEF) +
         QStringLiteral(" WHERE I.idItem IN") + listaCodigos +
         QStringLiteral(" ORDER BY I.idItem, CASE WHEN IUI.idUnidad IS NULL THEN 1 ELSE 0 END, IUI.idUnidad");
}

bool AsociacionPreciosExcel::AplicaActualizacionUnidadAlterna(bool nuevo, const typeRenglonExcel& r,
                                                              const UnidadExistente& primeraOtra,
                                                              bool requiereSeriales) {
  if (!candidataAlterna(r)) return false;
  // A new item gets "DEF" as its principal unit, which candidataAlterna has already excluded, so
  // there is nothing more to compare.
  if (nuevo) return true;
  // Relies on the caller having put the matched item's unit in UnidadPrincipal before the call.
  if (r.UnidadAlterna.compare(r.UnidadPrincipal, Qt::CaseInsensitive) == 0) return false;
  // If the item's first other unit is CAJA with 12, a row with CAJA and 12 passes, while CAJA with
  // 24 or PAQ with 12 is refused.
  if (primeraOtra.hay && (primeraOtra.idUnidad.compare(r.UnidadAlterna, Qt::CaseInsensitive) != 0 ||
                          primeraOtra.multiplicador != r.Multiplicador))
    return false;
  return !requiereSeriales;
}

bool AsociacionPreciosExcel::Asociar(clsDB& db, const EntornoPreciosExcel& e, QVector<typeRenglonExcel>& filas,
                                     qint32& asociados, qint32& nuevos) {
  asociados = 0;
  nuevos = 0;
  QStringList codigos;
  QSet<QString> vistos;
  for (const typeRenglonExcel& r : filas) {
    const QString c = r.CodigoItem.toUpper();
    if (!c.isEmpty() && !vistos.contains(c)) {
      vistos.insert(c);
      codigos << c;
    }
  }
  QHash<QString, ItemLeido> items;
  if (!leerItems(db, e.Inventario, codigos, items)) return false;
  QStringList conAlterna;
  // For a code not found, value() returns a default ItemLeido whose conPrincipal is false, so new
  // codes are left out of the units query.
  for (const typeRenglonExcel& r : filas)
    if (candidataAlterna(r) && items.value(r.CodigoItem.toUpper()).conPrincipal) conAlterna << r.CodigoItem.toUpper();
  conAlterna.removeDuplicates();
  QHash<QString, UnidadExistente> otras;
  if (!conAlterna.isEmpty() && !leerOtrasUnidades(db, conAlterna, otras)) return false;

  QMap<qint32, TasaImpuesto> tasas;
  // Asks for each class's rate once per pass. Without an Alicuota callback a default rate stands
  // in.
  auto tasa = [&](qint32 clase) {
    auto it = tasas.find(clase);
    if (it == tasas.end()) it = tasas.insert(clase, e.Alicuota ? e.Alicuota(clase, db) : TasaImpuesto());
    return *it;
  };

  // A code a row already creates its item under is not free for a later
  // row: the second insert would fail and undo the whole posting.
  QSet<QString> reclamados;
  for (typeRenglonExcel& r : filas) {
    const QString codigo = r.CodigoItem.toUpper();
    // Clears what an earlier pass may have left, since the same rows can be matched again.
    // CostoActual and PrecioActualConImpuesto are not cleared, so read them only when their Tiene
    // flag is set.
    r.Estado = 0;
    r.idItemAsociado.clear();
    r.DescripcionAsociada.clear();
    r.Dif = Monto();
    r.CambioPVP = r.CambioCosto = false;
    r.AplicaUnidadAlterna = r.ActualizarPVPAlterna = r.ActualizarCostoAlterna = false;
    r.TieneCostoActual = r.TienePrecioActual = false;
    r.ClaseImpuesto = 0;
    r.Exento = e.ZonaLibre;
    r.UnidadPrincipal = kDEF;
    const auto it = items.constFind(codigo);
    // Stays false for an item without a principal unit here, although that row also takes the
    // branch below.
    r.CodigoLibre = it == items.constEnd();
    if (it == items.constEnd() || !it->conPrincipal) {
      r.Estado = 2;
      r.CambioPVP = r.PVP.Presente;
      r.CambioCosto = true;
      r.AplicaUnidadAlterna = AplicaActualizacionUnidadAlterna(true, r, {}, false);
      if (r.AplicaUnidadAlterna) {
        r.ActualizarCostoAlterna = true;
        r.ActualizarPVPAlterna = r.PVPUnidadAlterna.Presente;
      }
      // Counted before the state may fall back to 0: two rows with the same new code add 2 here,
      // but only the first keeps state 2.
      ++nuevos;
      // An item that exists without a principal unit here is neither
      // updated nor created; so is a second row of the same new code.
      if (!r.CodigoLibre || codigo.isEmpty() || reclamados.contains(codigo)) r.Estado = 0;
      else reclamados.insert(codigo);
      continue;
    }
    const ItemLeido& item = *it;
    r.ClaseImpuesto = item.clase;
    r.Exento = item.exento;
    r.UnidadPrincipal = item.unidad;
    r.TieneCostoActual = true;
    r.CostoActual = item.costo;
    // A row without a cost never changes the cost; an absent amount is not taken as zero.
    if (r.Costo.Presente && !igual(item.costo, r.Costo.Monto_, e.Minimo)) {
      r.Estado = 1;
      r.CambioCosto = true;
    }
    if (item.hayPrecio) {
      r.TienePrecioActual = true;
      // The row's PVP is compared with tax included. At a rate of 16%, a stored 100.00 becomes
      // 116.00, so a PVP of 120.00 gives a Dif of 4.00. If the tax can't be added, the bare price
      // is used.
      r.PrecioActualConImpuesto =
          item.exento ? item.precio : tasa(item.clase).conImpuesto(item.precio).value_or(item.precio);
      if (r.PVP.Presente) {
        r.Dif = r.PVP.Monto_ - r.PrecioActualConImpuesto;
        if (!igual(r.PVP.Monto_, r.PrecioActualConImpuesto, e.Minimo)) {
          r.Estado = 1;
          r.CambioPVP = true;
        }
      }
    }
    // An existing item also needs at least one alternate amount in the row, otherwise there would
    // be nothing to write.
    r.AplicaUnidadAlterna =
        AplicaActualizacionUnidadAlterna(false, r, otras.value(codigo), item.requiereSeriales) &&
        (r.CostoUnidadAlterna.Presente || r.PVPUnidadAlterna.Presente);
    if (r.AplicaUnidadAlterna) {
      r.ActualizarCostoAlterna = r.CostoUnidadAlterna.Presente;
      r.ActualizarPVPAlterna = r.PVPUnidadAlterna.Presente;
      // The alternate unit alone is enough to make the row an update, even with CambioCosto and
      // CambioPVP both false.
      r.Estado = 1;
    }
    // A matched row with no change keeps state 0 and an empty link, and neither counter includes
    // it.
    if (r.Estado == 1) {
      r.idItemAsociado = item.idItem;
      r.DescripcionAsociada = item.descripcion;
      ++asociados;
    }
  }
  return true;
}
