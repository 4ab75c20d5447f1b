/*
 * Reads and changes the stored prices of one item. Listar loads the rows, and the margin, the
 * price with tax and the next list to price are worked out from them. The two operations that
 * change prices, Eliminar and FijarPrecioMinimoBase, report through ResultadoPreciosItem, whose
 * state starts as Error and becomes Hecho after the commit, so an early return already means
 * failure. Both write their events through the same connection as the deletes, so neither is kept
 * without the other.
 */
#include "precios/PreciosItem.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"

namespace {

const QString kSinCapa = QStringLiteral("DEF");

// A blank lot becomes the code under which prices without lots are stored. Trimming serves the
// test alone: a lot of two spaces gives DEF, while " L1" is returned with its space.
QString capa(const QString& c) { return c.trimmed().isEmpty() ? kSinCapa : c; }

// Keeps a NULL apart from a stored 0, so that an unknown cost or rate is not taken for a cost of
// nothing or a zero rate.
std::optional<Monto> montoOpcional(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return std::nullopt;
  return Monto::desdeVariant(rs.Valor(campo));
}

}  // namespace

QString PreciosItem::DescripcionEliminacion(const QString& idItem) {
  return QStringLiteral("Código: ") + idItem + QStringLiteral(", (Eliminación Precio)");
}

// The inner join on ItemsUnidadesInv drops prices whose unit has no row in that inventory, while
// the left join on the taxes keeps prices whose class has no active rate. A price comes once as
// long as its class has at most one active rate. The list is emptied first, so a failed query
// leaves no rows of an earlier call.
bool PreciosItem::Listar(const QString& idItem, const QString& inventario, std::vector<FilaPrecioItem>& filas) {
  filas.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral(
                    "SELECT P.Inv, P.idLista, P.idUnidad, P.ItemCapaCodigo, P.Precio, P.Exento, "
                    "P.TipoFinanciamiento, U.CostoActual, M.Alicuota FROM ListaDePrecios L"
                    " INNER JOIN Precios P ON P.idLista = L.idLista"
                    " INNER JOIN ItemsUnidadesInv U ON U.Inv = P.Inv AND U.idItem = P.idItem AND U.idUnidad = P.idUnidad"
                    " INNER JOIN Items I ON I.idItem = P.idItem") +
                (db_.ExisteTabla(QStringLiteral("Impuestos"))
                     ? QStringLiteral(" LEFT JOIN Impuestos M ON M.Activo = ") + s.sTrue() +
                           QStringLiteral(" AND M.IndiceClase = I.ClaseI")
                     : QString()) +
                QStringLiteral(" WHERE P.idItem = ?");
  // A database without taxes yet has no rate for any class.
  if (!db_.ExisteTabla(QStringLiteral("Impuestos"))) sql.replace(QStringLiteral(", M.Alicuota"), QString());
  // The values follow the order of the question marks: the item first, then the inventory if one
  // was given.
  QVariantList valores{idItem};
  if (!inventario.isEmpty()) {
    sql += QStringLiteral(" AND P.Inv = ?");
    valores << inventario;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores)) return false;
  // The rate column was taken out of the statement when there is no tax table, so its presence is
  // checked before it is read.
  const bool conAlicuota = rs.ExisteCampo(QStringLiteral("Alicuota"));
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaPrecioItem f;
    f.Inv = rs.Texto(QStringLiteral("Inv"));
    f.idLista = rs.Texto(QStringLiteral("idLista"));
    f.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    f.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    f.Costo = montoOpcional(rs, QStringLiteral("CostoActual"));
    f.Precio = montoOpcional(rs, QStringLiteral("Precio")).value_or(Monto());
    f.Exento = !rs.EsNulo(QStringLiteral("Exento")) && rs.Logico(QStringLiteral("Exento"));
    f.Alicuota = conAlicuota ? montoOpcional(rs, QStringLiteral("Alicuota")) : std::nullopt;
    f.TipoFinanciamiento = rs.Entero(QStringLiteral("TipoFinanciamiento"));
    filas.push_back(std::move(f));
  }
  return true;
}

// A cost of 80 and a price of 100 give (100 - 80) * 100 / 80 = 25, and a price of 60 gives -25.
// The test on the cost also rules out a division by zero.
std::optional<Monto> PreciosItem::PorcentajeMargen(const Monto& costo, const Monto& precio) {
  if (!(costo > Monto())) return std::nullopt;
  return (precio - costo) * 100 / costo;
}

// The exemption is tested first because an exempt price needs no rate. The rate is a fraction: 100
// with a rate of 0.16 gives 116.
std::optional<Monto> PreciosItem::PrecioConImpuesto(const FilaPrecioItem& f) {
  if (f.Exento) return f.Precio;
  if (!f.Alicuota) return std::nullopt;
  return f.Precio * (Monto(1) + *f.Alicuota);
}

// If several units are marked as principal, the order by code makes the same one come out each
// time. A failed query gives the same empty text as an item without a principal unit.
QString PreciosItem::UnidadPrincipal(const QString& idItem) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") +
                            db_.Sintaxis().sTrue() + QStringLiteral(" ORDER BY idUnidad"),
                        {idItem}, {.soloAvance = true}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("idUnidad"));
}

// With lists A and B, units UND and CJA, and prices for both units in A but just UND in B, the
// result is B. The inventory of a price is not looked at, so a price in any inventory passed in
// filas counts. An item without units gives an empty result.
QString PreciosItem::ListaSinPrecio(const QString& idItem, const std::vector<FilaPrecioItem>& filas) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset listas, unidades;
  if (!db_.AbrirRs(listas, QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = ") + s.sFalse() +
                               QStringLiteral(" ORDER BY Orden, idLista")))
    return {};
  if (!db_.AbrirRsParam(unidades,
                        QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal DESC, "
                                       "idUnidad"),
                        {idItem}))
    return {};
  for (; !listas.Eof(); listas.MoveNext()) {
    const QString lista = listas.Texto(QStringLiteral("idLista"));
    // The units are walked again for each list, so this recordset must be able to go back to its
    // start and cannot be opened as forward-only.
    for (unidades.MoveFirst(); !unidades.Eof(); unidades.MoveNext()) {
      const QString unidad = unidades.Texto(QStringLiteral("idUnidad"));
      bool tiene = false;
      for (const FilaPrecioItem& f : filas)
        if (f.idLista.compare(lista, Qt::CaseInsensitive) == 0 && f.idUnidad.compare(unidad, Qt::CaseInsensitive) == 0)
          tiene = true;
      if (!tiene) return lista;
    }
  }
  return {};
}

ResultadoPreciosItem PreciosItem::Eliminar(const ClavePrecioItem& c) {
  using E = ResultadoPreciosItem::Estado;
  ResultadoPreciosItem r;
  if (!db_.vBeginTrans()) {
    r.detalle = db_.UltimoError().text();
    return r;
  }
  qint32 n = 0;
  const bool ok = db_.EjecutarSQLParam(
      QStringLiteral("DELETE FROM Precios WHERE Inv = ? AND idLista = ? AND idItem = ? AND idUnidad = ? AND "
                     "ItemCapaCodigo = ?"),
      &n, {c.Inv, c.idLista, c.idItem, c.idUnidad, capa(c.ItemCapaCodigo)}, {.avisarError = false});
  // The key names a single price, so any other count than 1 undoes the delete. A statement that
  // ran but found no row is NoEncontrado, which tells a price already gone from a database error.
  if (!ok || n != 1) {
    r.estado = ok ? E::NoEncontrado : E::Error;
    r.detalle = ok ? QString() : db_.UltimoError().text();
    db_.vRollBackTrans();
    return r;
  }
  // The event is part of the transaction: if it cannot be written, the price stays.
  if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("EPREC"),
                                                       DescripcionEliminacion(c.idItem), 0, {}, 0, &db_)) {
    r.detalle = db_.UltimoError().text();
    db_.vRollBackTrans();
    return r;
  }
  if (!db_.vCommitTrans(false)) {
    r.detalle = db_.UltimoError().text();
    // A failed commit may or may not leave the transaction open, so the level is checked before
    // undoing it. The error text has been taken by then.
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return r;
  }
  r.estado = E::Hecho;
  r.eliminadas = 1;
  return r;
}

// If several lists are marked, the first by code is used. True with an empty list means the query
// worked and no list is marked, which FijarPrecioMinimoBase reports apart from a failure.
bool PreciosItem::ListaBase(QString& lista, qint32& nivel) {
  lista.clear();
  nivel = 0;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idLista, NivelComercializacion FROM ListaDePrecios WHERE VWEBListaBase = ") +
                           db_.Sintaxis().sTrue() + QStringLiteral(" ORDER BY idLista"),
                   {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  lista = rs.Texto(QStringLiteral("idLista"));
  nivel = rs.Entero(QStringLiteral("NivelComercializacion"));
  return true;
}

// Checks and reads come first, so a refusal or missing data returns before a transaction exists.
// Inside it the base price is written, and then the prices that do not exceed it are deleted. Both
// steps work with the net amount, as stored prices are without tax.
ResultadoPreciosItem PreciosItem::FijarPrecioMinimoBase(const QString& idItem, const QString& inventario,
                                                        const Monto& montoConImpuesto, bool permitirEdicion,
                                                        bool permitirEliminar) {
  using E = ResultadoPreciosItem::Estado;
  ResultadoPreciosItem r;
  // The lower prices it removes are deletes: it needs the delete right as
  // well as the right to change prices.
  if (!permitirEdicion || !permitirEliminar) {
    r.estado = E::SinPermiso;
    return r;
  }
  qint32 nivel = 0;
  if (!ListaBase(r.listaBase, nivel)) {
    r.detalle = db_.UltimoError().text();
    return r;
  }
  if (r.listaBase.isEmpty()) {
    r.estado = E::SinListaBase;
    return r;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ClaseI, Exento FROM Items WHERE idItem = ?"), {idItem},
                        {.avisarError = false})) {
    r.detalle = db_.UltimoError().text();
    return r;
  }
  // The recordset stays on the item's row, from which the exemption and the tax class are read
  // below. A missing item and a missing principal unit both end as SinItem.
  const QString unidad = rs.Eof() ? QString() : UnidadPrincipal(idItem);
  if (unidad.isEmpty()) {
    r.estado = E::SinItem;
    return r;
  }
  const bool exento = rs.Logico(QStringLiteral("Exento"));
  // The rate is read before the transaction: its query must not fail inside it.
  const Monto neto = exento ? montoConImpuesto
                            : Servicio<ServiciosAlicuotas>()
                                  ->AlicuotaActualSegunClase(rs.Entero(QStringLiteral("ClaseI")), db_)
                                  .sinImpuesto(montoConImpuesto)
                                  .value_or(Monto());
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // For failures inside the transaction. The callers' error text is evaluated before the call,
  // hence before the rollback. The count goes back to 0 because the rollback restores the prices
  // already deleted.
  auto fallar = [&](E estado, const QString& detalle) {
    db_.vRollBackTrans();
    r.estado = estado;
    r.detalle = detalle;
    r.eliminadas = 0;
    return r;
  };
  if (!db_.vBeginTrans()) {
    r.detalle = db_.UltimoError().text();
    return r;
  }
  const QVariant vNeto = QVariant::fromValue(neto);
  qint32 n = 0;
  // No lot in the condition: every lot of this unit in the base list gets the new price, and n
  // tells how many there were. The previous price is saved first because MySQL assigns from left
  // to right.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Precios SET PrecioAnterior = Precio, Precio = ? WHERE Inv = ? AND "
                                           "idLista = ? AND idItem = ? AND idUnidad = ?"),
                            &n, {vNeto, inventario, r.listaBase, idItem, unidad}, {.avisarError = false}))
    return fallar(E::Error, db_.UltimoError().text());
  if (n != 1) {
    // No row, or several lots: the item without lots gets the price too,
    // unless it was among the rows just updated.
    clsRecordset hay;
    if (!db_.AbrirRsParam(hay,
                          QStringLiteral("SELECT Precio FROM Precios WHERE Inv = ? AND idLista = ? AND idItem = ? AND "
                                         "idUnidad = ? AND ItemCapaCodigo = 'DEF'"),
                          {inventario, r.listaBase, idItem, unidad}, {.avisarError = false}))
      return fallar(E::Error, db_.UltimoError().text());
    // With no rows updated, the DEF row is inserted. With L1 and L2 updated, it is inserted as
    // well. With DEF and L1 updated, it is found and nothing is added.
    if (hay.Eof() &&
        !db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, "
                                             "Precio, Exento, Fijo) VALUES (?, ?, ?, ?, 'DEF', ?, ?, ?)"),
                              nullptr, {inventario, r.listaBase, idItem, unidad, vNeto, exento ? 1 : 0, 1},
                              {.avisarError = false}))
      return fallar(E::Error, db_.UltimoError().text());
  }
  clsRecordset bajos;
  // Equal prices are included: with a new net price of 100, prices of 90 and 100 at the same level
  // go and 110 stays. Lists marked as base are left out, so the price just written is not deleted.
  if (!db_.AbrirRsParam(bajos,
                        QStringLiteral("SELECT P.idLista, P.ItemCapaCodigo FROM Precios P INNER JOIN ListaDePrecios L "
                                       "ON L.idLista = P.idLista WHERE P.Inv = ? AND P.idItem = ? AND P.idUnidad = ? "
                                       "AND P.Precio <= ? AND L.NivelComercializacion = ? AND L.VWEBListaBase = ") +
                            s.sFalse() + QStringLiteral(" ORDER BY P.idLista, P.ItemCapaCodigo"),
                        {inventario, idItem, unidad, vNeto, nivel}, {.avisarError = false}))
    return fallar(E::Error, db_.UltimoError().text());
  auto seguridad = Servicio<ServiciosSeguridad>();
  for (; !bajos.Eof(); bajos.MoveNext()) {
    const QString lista = bajos.Texto(QStringLiteral("idLista"));
    const QString lote = bajos.Texto(QStringLiteral("ItemCapaCodigo"));
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Precios WHERE Inv = ? AND idLista = ? AND idItem = ? AND "
                                             "idUnidad = ? AND ItemCapaCodigo = ?"),
                              &n, {inventario, lista, idItem, unidad, capa(lote)}, {.avisarError = false}))
      return fallar(E::Error, db_.UltimoError().text());
    // A price that was listed but can no longer be deleted undoes the whole operation, including
    // the new base price; the detail then carries the list instead of a database text.
    if (n != 1) return fallar(E::NoEncontrado, lista);
    if (!seguridad->RegistrarEvento(kTipoEvento, QStringLiteral("EPREC"),
                                    DescripcionEliminacion(idItem) + QStringLiteral(" Lista: ") + lista, 0, {}, 0,
                                    &db_))
      return fallar(E::Error, db_.UltimoError().text());
    ++r.eliminadas;
  }
  if (!db_.vCommitTrans(false)) {
    r.detalle = db_.UltimoError().text();
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    r.eliminadas = 0;
    return r;
  }
  r.estado = E::Hecho;
  return r;
}

// A failed query counts as having no such points, since the answer is true just when the query
// succeeded and found a row.
bool PreciosItem::HayPuntosConSede() {
  bool exito = false;
  const bool hay = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idPunto FROM Puntos WHERE idCompania IS NOT NULL AND idSedeCompania IS NOT NULL"), &exito);
  return exito && hay;
}
