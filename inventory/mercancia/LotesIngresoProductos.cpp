/*
 * Keeps scanner batches in IngresoProductos, with one row per read in IngresoProductos_Detalle. A
 * batch goes from being scanned to waiting, driven by the flags EnConteo, Entregado and Valido,
 * which are checked in the database rather than remembered here. Changes to an existing batch
 * carry that check inside their own statement and judge success by the affected row count.
 * TotalesLote then turns the reads into quantities per item, working in integers.
 */
#include "LotesIngresoProductos.h"

#include <QHash>

#include "clsDB.h"
#include "clsRecordset.h"
#include "numeros/EnteroAncho.h"

namespace {

// TotalesLote accepts just these two item kinds; rows of other kinds are filtered out by its
// query.
constexpr qint32 kTipoItemSimple = 0;
constexpr qint32 kTipoItemCompuesto = 1;

// The state a read or a closing relies on: the batch is being scanned.
constexpr const char* kEnConteo = "EnConteo = 1 AND Valido = 1 AND Entregado = 0";

}  // namespace

LotesIngresoProductos::LotesIngresoProductos(clsDB& db, QString inventario, QString idEstacion)
    : db_(db), inv_(std::move(inventario)), estacion_(std::move(idEstacion)) {}

// Only the inventory, station and Valido are written. EnConteo and Entregado must come from the
// table itself as 1 and 0, or AgregarLectura would refuse the new batch.
qint32 LotesIngresoProductos::CrearLote() {
  qint32 afectados = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO IngresoProductos (Inv, idEstacion, Valido) VALUES (?, ?, 1)"),
                            &afectados, {inv_, db_.Sintaxis().ValorStrg(estacion_, true)}) ||
      afectados != 1)
    return 0;
  // Must directly follow the insert, since another insert on this connection would change the id
  // returned.
  return static_cast<qint32>(db_.UltimoIdInsertado());
}

bool LotesIngresoProductos::AgregarLectura(qint32 lote, const QString& idItem) {
  if (lote <= 0) return false;
  // Stored only while the batch is still being scanned in this inventory:
  // a read never lands in a batch that another station has closed.
  qint32 afectados = 0;
  const QString sql = QStringLiteral(
                          "INSERT INTO IngresoProductos_Detalle (idIngresoProductos, idItem) SELECT "
                          "idIngresoProductos, ? FROM IngresoProductos WHERE idIngresoProductos = ? AND Inv = ? AND ") +
                      QLatin1String(kEnConteo);
  // Zero affected rows means the guard did not match, which is reported like a failed insert.
  return db_.EjecutarSQLParam(sql, &afectados, {idItem, lote, inv_}) && afectados == 1;
}

LotesIngresoProductos::Cierre LotesIngresoProductos::CerrarLote(qint32 lote, qint32* renglones) {
  if (lote <= 0) return Cierre::NoAbierto;
  // One statement: the count and the state change cannot part.
  const QString sql = QStringLiteral(
                          "UPDATE IngresoProductos SET EnConteo = 0, FechaFin = %1, Renglones = (SELECT COUNT(*) "
                          "FROM IngresoProductos_Detalle D WHERE D.idIngresoProductos = ?) WHERE idIngresoProductos "
                          "= ? AND Inv = ? AND ")
                          .arg(db_.Sintaxis().AhoraServidor()) +
                      QLatin1String(kEnConteo);
  // Two stations closing at once can make the server pick one as a
  // deadlock's victim; run again, that one finds the batch closed.
  qint32 afectados = 0;
  const auto fin = db_.EjecutarTransaccion([&] {
    // Cleared for each attempt, so a repeated run is judged by its own row count.
    afectados = 0;
    return db_.EjecutarSQLParam(sql, &afectados, {lote, lote, inv_}, {.avisarError = false});
  });
  // Fallo means the change was not committed; a committed update that matched no row is NoAbierto.
  if (fin != clsDB::FinTransaccion::Confirmada) return Cierre::Fallo;
  if (afectados != 1) return Cierre::NoAbierto;
  // Counted after the commit, when the guard in AgregarLectura already rejects new reads. If this
  // count fails the caller gets -1, though the batch is closed.
  if (renglones) *renglones = Lecturas(lote);
  return Cierre::Cerrado;
}

LotesIngresoProductos::Estado LotesIngresoProductos::EstadoLote(qint32 lote) const {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT EnConteo, Entregado, Valido FROM IngresoProductos WHERE "
                                       "idIngresoProductos = ? AND Inv = ?"),
                        {lote, inv_}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return Estado::NoExiste;
  // The order of the tests decides: a batch with Valido 0 is Invalido even if EnConteo is still 1.
  // NoExiste, above, also covers a failed query.
  if (!rs.Logico(QStringLiteral("Valido"))) return Estado::Invalido;
  if (rs.Logico(QStringLiteral("Entregado"))) return Estado::Entregado;
  return rs.Logico(QStringLiteral("EnConteo")) ? Estado::EnConteo : Estado::EnEspera;
}

// Unlike the other reads, this one does not filter by inventory.
qint32 LotesIngresoProductos::Lecturas(qint32 lote) const {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT COUNT(*) AS N FROM IngresoProductos_Detalle WHERE idIngresoProductos "
                                       "= ?"),
                        {lote}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return -1;
  return rs.Entero(QStringLiteral("N"));
}

// The condition becomes part of the SQL text, so it must be fixed text that uses the alias IP;
// anything variable goes through valores, bound after the inventory. A failed query gives an empty
// list, the same as having no batches.
QList<LotesIngresoProductos::Lote> LotesIngresoProductos::lotes(const QString& condicion,
                                                                const QVariantList& valores) const {
  QList<Lote> r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT IP.idIngresoProductos, IP.idEstacion, EDT.Nombre, IP.FechaInicio, "
                                       "IP.FechaFin, IP.Renglones FROM IngresoProductos IP LEFT JOIN "
                                       "EstacionesDeTrabajo EDT ON IP.idEstacion = EDT.idEstacion WHERE IP.Inv = ? "
                                       "AND ") +
                            condicion + QStringLiteral(" ORDER BY IP.idIngresoProductos"),
                        QVariantList{inv_} + valores, {.soloAvance = true, .avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) {
    Lote l;
    l.id = rs.Entero(QStringLiteral("idIngresoProductos"));
    l.idEstacion = rs.Texto(QStringLiteral("idEstacion"));
    l.Estacion = rs.Texto(QStringLiteral("Nombre"));
    l.Inicio = rs.FechaHora(QStringLiteral("FechaInicio"));
    l.Fin = rs.FechaHora(QStringLiteral("FechaFin"));
    l.Renglones = rs.Entero(QStringLiteral("Renglones"));
    r << l;
  }
  return r;
}

QList<LotesIngresoProductos::Lote> LotesIngresoProductos::LotesEnEspera() const {
  return lotes(QStringLiteral("IP.Valido = 1 AND IP.Entregado = 0 AND IP.EnConteo = 0"), {});
}

QList<LotesIngresoProductos::Lote> LotesIngresoProductos::LotesAbiertos(bool soloEstacion) const {
  if (soloEstacion)
    return lotes(QStringLiteral("IP.Valido = 1 AND IP.Entregado = 0 AND IP.EnConteo = 1 AND IP.idEstacion = ?"),
                 {estacion_});
  return lotes(QStringLiteral("IP.Valido = 1 AND IP.Entregado = 0 AND IP.EnConteo = 1"), {});
}

// Returned as finished text with no parameters to bind, so the inventory is quoted into it. Its
// conditions must stay equal to those of LotesEnEspera, or the search would offer other batches.
QString LotesIngresoProductos::SQLSeleccionLotes() const {
  return QStringLiteral(
             "SELECT IP.idIngresoProductos, IP.idIngresoProductos AS Codigo, EDT.Nombre AS Estacion, IP.FechaInicio "
             "AS Inicio, IP.FechaFin AS Fin, IP.Renglones AS Renglones FROM IngresoProductos AS IP LEFT JOIN "
             "EstacionesDeTrabajo AS EDT ON IP.idEstacion = EDT.idEstacion WHERE IP.Valido = 1 AND IP.Entregado = 0 "
             "AND IP.EnConteo = 0 AND IP.Inv = ") +
         db_.Sintaxis().Strg(inv_, false) + QStringLiteral(" ORDER BY IP.idIngresoProductos");
}

QList<LotesIngresoProductos::TotalItem> LotesIngresoProductos::TotalesLote(qint32 lote, bool& ok) const {
  using entero_ancho::i128;
  QList<TotalItem> r;
  // Stays false until every total has been converted, so an empty list with ok false is an error,
  // while one with ok true means nothing to enter.
  ok = false;
  // The products are multiplied and summed here, in hundred-millionths
  // (four decimals by four), and rounded once at the end: an SQL sum of
  // products would round or go through a float on some engines.
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral(
              "SELECT D.idItem, I.TipoItem, I.RequiereSeriales, D.Cantidad, C.idRenglon, C.Cant, IC.RequiereSeriales "
              "AS SerialesComponente FROM IngresoProductos_Detalle D INNER JOIN IngresoProductos IP ON "
              "IP.idIngresoProductos = D.idIngresoProductos INNER JOIN Items I ON I.idItem = D.idItem LEFT JOIN "
              "ItemCompuestoDetalle C ON (C.idItem = I.idItem AND I.TipoItem = ?) LEFT JOIN Items IC ON IC.idItem = "
              "C.idRenglon WHERE D.idIngresoProductos = ? AND IP.Inv = ? AND (I.TipoItem = ? OR I.TipoItem = ?) "
              "ORDER BY D.idIngresoProductosDetalle, C.idRenglon"),
          {kTipoItemCompuesto, lote, inv_, kTipoItemSimple, kTipoItemCompuesto},
          {.soloAvance = true, .avisarError = false}))
    return r;
  struct Suma {
    i128 cienMillonesimas = 0;
    bool seriales = false;
  };
  QList<QString> orden;
  QHash<QString, Suma> sumas;
  // Adds under the upper-cased code, so "ab1" and "AB1" share one total, listed with the spelling
  // read first. Once one row needs serials, the item keeps that mark.
  auto sumar = [&](const QString& item, i128 cantidad, bool seriales) {
    const QString clave = item.toUpper();
    auto it = sumas.find(clave);
    if (it == sumas.end()) {
      orden << item;
      it = sumas.insert(clave, Suma{});
    }
    it->cienMillonesimas += cantidad;
    it->seriales = it->seriales || seriales;
  };
  // A composite read yields one row per component, each repeating the read's quantity; without
  // components, the left join yields one row with no idRenglon.
  for (; !rs.Eof(); rs.MoveNext()) {
    const i128 leida = rs.MontoCampo(QStringLiteral("Cantidad")).diezmilesimas();
    const QString componente = rs.Texto(QStringLiteral("idRenglon"));
    if (rs.Entero(QStringLiteral("TipoItem")) == kTipoItemCompuesto && !componente.isEmpty()) {
      const i128 porUnidad = rs.MontoCampo(QStringLiteral("Cant")).diezmilesimas();
      // With 2 units read and 0.5 of the component in each, 20000 x 5000 gives 100000000, which is
      // 1 unit.
      sumar(componente, porUnidad * leida, rs.Logico(QStringLiteral("SerialesComponente")));
    } else {
      // A plain item, or a composite without component rows: the item
      // itself came in.
      sumar(rs.Texto(QStringLiteral("idItem")), leida * Monto::kEscala, rs.Logico(QStringLiteral("RequiereSeriales")));
    }
  }
  for (const QString& item : orden) {
    const Suma& s = sumas[item.toUpper()];
    // Rounding once matters for small amounts: two products of 5000 add up to 10000, exactly
    // 0.0001, where rounding each one first would give 0 or 0.0002.
    const i128 q = entero_ancho::dividirMitadPar(s.cienMillonesimas, static_cast<i128>(Monto::kEscala));
    // One total too large for 64 bits discards the whole result, with ok still false, rather than
    // returning a partial list.
    if (!entero_ancho::cabeEn64(q)) return {};
    r << TotalItem{item, Monto::desdeDiezmilesimas(static_cast<qint64>(q)), s.seriales};
  }
  ok = true;
  return r;
}
