/*
 * Proposes, confirms, issues and undoes the numbers of a company's VAT withholding vouchers on
 * purchases. GenerarListaRetenciones reads the tax rows of the fortnight in periodo_ and lets
 * proponer number them in memory, starting from desde_ or the stored counter, whichever is further
 * on. ConfirmarCorrelativos needs that list: it repeats the reading and the proposal inside a
 * transaction and writes only if the result matches renglones_. EmitirComprobante prints a
 * confirmed number first and marks its purchases afterwards, and DeshacerEmisionComprobante takes
 * both mark and number away. The database holds the lasting state, so a list in memory can go
 * stale and is checked again before it is written.
 */
#include "taxes/RetencionesIVACompras.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

#include "IServicioReportes.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "companias/ImpuestosPais.h"
#include "taxes/ContadoresRetencion.h"

namespace {

// These eight digits and the six of year and month make up kLargoNumero. The left(6) calls and the
// SUBSTR from position 7 further down rest on the same split, so they change together.
constexpr qint32 kDigitosSecuencia = 8;
constexpr qint32 kLargoNumero = 14;
constexpr auto kTipo = ContadoresRetencion::Tipo::IVA;

QDateTime aMedianoche(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The voucher's number is 14 digits: year and month, then the sequence.
bool numeroBienFormado(const QString& n) {
  if (n.size() != kLargoNumero) return false;
  return std::all_of(n.begin(), n.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

// Starts on the first half of the current month, by the clock of this machine and not the
// server's.
RetencionesIVACompras::RetencionesIVACompras(clsDB& db, const QString& idCompania)
    : db_(db), compania_(idCompania), periodo_(QDate::currentDate(), 1) {}

// When tienePermiso is set it decides alone, and the security service is not asked.
bool RetencionesIVACompras::permiso(qint32 p) const {
  if (tienePermiso) return tienePermiso(p);
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
}

// Looser than numeroBienFormado on purpose of its use in proponer: an irregular number still
// reserves its sequence. It needs at least nine characters and reads the last eight, so
// "20250300000042" gives 42. Letters or a minus sign among those eight give no value.
std::optional<qint64> RetencionesIVACompras::Secuencia(const QString& numero) {
  const QString t = numero.trimmed();
  if (t.size() < kDigitosSecuencia + 1) return std::nullopt;
  bool ok = false;
  const qint64 s = t.right(kDigitosSecuencia).toLongLong(&ok);
  if (!ok || s < 0) return std::nullopt;
  return s;
}

// "202503" and 42 give "20250300000042". The zeros on the left matter beyond looks, because the
// last issued number is found by comparing sequences as text.
QString RetencionesIVACompras::Numero(const QString& prefijo, qint64 secuencia) {
  return prefijo + QString::number(secuencia).rightJustified(kDigitosSecuencia, u'0');
}

// Text that is not a number, or that overflows 64 bits, counts as 1. That does not restart the
// numbering: both the list and the confirmation raise the start above the counter.
void RetencionesIVACompras::CorrelativoDesdeTexto(const QString& t) {
  bool ok = false;
  const qint64 v = t.trimmed().toLongLong(&ok);
  CorrelativoDesde(ok ? v : 1);
}

// Returns the query from FROM onwards, and the caller puts its own SELECT before it using the
// aliases C, P and I. The join with the tax rows gives one row per tax withheld, so the same
// purchase can come back several times. The inner joins leave out purchases without a supplier or
// a tax row.
QString RetencionesIVACompras::CondicionListaRetenciones(bool porPeriodo, const QString& condicion, bool ordenado,
                                                         bool emitidosPrimero) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString r = QStringLiteral(
                  " FROM Compras C INNER JOIN Proveedores P ON C.idProveedor = P.idProveedor"
                  " INNER JOIN Compras_Impuestos I ON C.idCompra = I.idCompra WHERE C.idCompania = ") +
              s.Strg(compania_, false);
  if (porPeriodo)
    r += QStringLiteral(" AND C.FechaCreacion >= ") + s.Fecha(aMedianoche(periodo_.Desde())) +
         QStringLiteral(" AND C.FechaCreacion < ") + s.Fecha(aMedianoche(periodo_.Hasta()));
  // The parentheses keep an OR inside the caller's condition from undoing the company and period
  // filters around it.
  if (!condicion.isEmpty()) r += QStringLiteral(" AND ( ") + condicion + QStringLiteral(") ");
  r += QStringLiteral(" AND C.Fiscal = ") + s.sTrue();
  // Debit notes (5) never carry a withholding voucher of their own.
  r += QStringLiteral(" AND (C.TipoDocumento = 0 OR C.TipoDocumento = 1 OR C.TipoDocumento = 6)"
                      " AND I.MontoRetencion <> 0");
  if (ordenado) {
    r += QStringLiteral(" ORDER BY ");
    // Issued rows do not open a voucher that others can join, so putting them first keeps them
    // from standing between the rows still to be numbered.
    if (emitidosPrimero) r += QStringLiteral("C.ComprobanteRetencionEmitido DESC,");
    // The purchase and the tax close the order, so that a list is proposed
    // the same way each time and a purchase's rows stay together.
    r += QStringLiteral(" C.FechaCreacion ASC, C.FechaFactura ASC, C.idCompra ASC, I.idImpuesto ASC");
  }
  return r;
}

std::optional<qint64> RetencionesIVACompras::ultimoDado() const {
  // What the counter will count on from, so a preview proposes the numbers
  // a confirmation is given.
  return ContadoresRetencion(db_).Ultimo(compania_, kTipo, ContadoresRetencion::SinPeriodo());
}

// Finds the issued number with the highest sequence: "20250300000012" comes before
// "20250400000007", since 00000012 is greater than 00000007. ultimoEmitido_ stays empty both when
// the query fails and when nothing has been issued; the return value tells the two apart.
bool RetencionesIVACompras::cargarUltimoEmitido() {
  ultimoEmitido_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // By sequence (the eight digits after year and month), never by the
  // whole number as text: a number of a later month with a lower sequence
  // is not the last one given.
  if (!db_.AbrirRsParam(rs,
                        s.LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT ComprobanteRetencion FROM Compras WHERE idCompania = ? AND "
                                              "Fiscal = ") +
                                   s.sTrue() + QStringLiteral(" AND ComprobanteRetencionEmitido = ") + s.sTrue() +
                                   QStringLiteral(" AND ComprobanteRetencion IS NOT NULL ORDER BY "
                                                  "SUBSTR(ComprobanteRetencion, 7) DESC, ComprobanteRetencion DESC")),
                        {compania_}, {.soloAvance = true, .avisarError = false}))
    return false;
  if (!rs.Eof()) ultimoEmitido_ = rs.Texto(QStringLiteral("ComprobanteRetencion")).trimmed();
  return true;
}

// Only the counter decides the result, because desde_ comes from it. If the last issued number
// cannot be read, its text is left empty and the start is still set. A counter at 25 makes desde_
// 26.
bool RetencionesIVACompras::CargarUltimoComprobante() {
  cargarUltimoEmitido();
  const auto u = ultimoDado();
  if (!u) return false;
  desde_ = *u + 1;
  return true;
}

// The list and the confirmation both read through here, with the same filter and order. That is
// what lets ConfirmarCorrelativos compare the two row by row.
bool RetencionesIVACompras::leerRenglones(QVector<RenglonRetencionIVA>& filas) const {
  filas.clear();
  const QString sql = QStringLiteral(
                          "SELECT C.idCompra CodigoCompra, C.idSedeCompania Sede, C.CorteComprobanteRetencion Corte, "
                          "C.FechaCreacion Fecha, C.ComprobanteRetencionEmitido, C.FechaFactura FechaDoc, "
                          "C.idProveedor, P.Descripcion Proveedor, C.Documento Factura, C.Total MontoCompra, "
                          "I.idImpuesto Impuesto, I.MontoRetencion MontoRetenido, C.ComprobanteRetencion "
                          "ComprobanteRetencion") +
                      CondicionListaRetenciones(true, QString(), true, true);
  const auto st = db_.Preparar(sql, false);
  if (!st) return false;
  // The columns by position, in the order of the SELECT above.
  return st->Recorrer({}, [&](const QSqlQuery& q) {
    // Positions 0 to 12 follow the SELECT, so a column added in the middle shifts the indices
    // after it.
    RenglonRetencionIVA r;
    r.idCompra = clsRecordset::EnteroDe(q.value(0));
    r.sede = clsRecordset::TextoDe(q.value(1));
    // A null flag reads as false: no cut after this purchase.
    r.corte = !q.isNull(2) && clsRecordset::LogicoDe(q.value(2));
    r.fecha = DiaDe(q.value(3));
    r.emitido = !q.isNull(4) && clsRecordset::LogicoDe(q.value(4));
    r.fechaDocumento = DiaDe(q.value(5));
    r.idProveedor = clsRecordset::TextoDe(q.value(6));
    r.proveedor = clsRecordset::TextoDe(q.value(7));
    r.documento = clsRecordset::TextoDe(q.value(8));
    r.montoCompra = clsRecordset::MontoDe(q.value(9));
    r.idImpuesto = clsRecordset::TextoDe(q.value(10));
    r.retenido = clsRecordset::MontoDe(q.value(11));
    r.guardado = q.isNull(12) ? QString() : clsRecordset::TextoDe(q.value(12)).trimmed();
    filas.push_back(std::move(r));
  });
}

// Reduces whatever the driver delivers to a calendar day, without converting between time zones.
// Null, or text that cannot be read as a date, gives an invalid date, for which Prefijo returns an
// empty string.
QDate RetencionesIVACompras::DiaDe(const QVariant& v) {
  if (v.isNull()) return {};
  switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime().date();
    case QMetaType::QDate: return v.toDate();
    default: break;
  }
  // SQLite keeps "yyyy-MM-dd HH:mm:ss": read by hand and without the time
  // zone (the day is what counts), a list reads two a row.
  const QString t = v.toString();
  // The length is tested first because the subscripts after it need those positions to exist.
  bool ok = t.size() >= 10 && t[4] == u'-' && t[7] == u'-';
  // Reads a run of digits and clears the shared ok at the first character that is not one.
  // "2025-03-07 14:30:00" gives 2025, 3 and 7.
  auto num = [&](int desde, int largo) {
    int n = 0;
    for (int i = desde; i < desde + largo && ok; ++i) {
      ok = t[i].isDigit();
      n = n * 10 + t[i].digitValue();
    }
    return n;
  };
  // The three calls may be evaluated in any order. It makes no difference: one bad field clears
  // ok, and the date built here is then discarded.
  const QDate d(num(0, 4), num(5, 2), num(8, 2));
  if (ok && d.isValid()) return d;
  // Text of another shape gets a second chance with Qt's own ISO parser.
  return QDateTime::fromString(t.trimmed(), Qt::ISODate).date();
}

// Works in two passes. The first gathers the sequences already in use and the suppliers behind
// each stored number; the second walks the rows in order, carrying one current voucher that
// neighbouring rows of the same supplier and month share. It depends on the order of the query, as
// only adjacent rows are joined. When nuevas is given it receives each newly taken sequence, in
// the order taken. Nothing is written to the database.
void RetencionesIVACompras::proponer(QVector<RenglonRetencionIVA>& filas, qint64 desde, Resumen& r,
                                     QVector<qint64>* nuevas) const {
  r = Resumen{};
  // Every stored number is reserved, issued or only confirmed: a proposal
  // never repeats one. A stored number that is not issued stands while it
  // fits its purchase: well formed, of the month of its registration and
  // of one supplier only.
  QSet<qint64> usadas;
  QHash<QString, QSet<QString>> proveedoresDe;
  for (const RenglonRetencionIVA& f : filas) {
    if (f.guardado.isEmpty()) continue;
    // Numbers about to be replaced are reserved as well, so an irregular row's old sequence is not
    // handed out as a new one.
    if (const auto s = Secuencia(f.guardado)) usadas.insert(*s);
    proveedoresDe[f.guardado].insert(f.idProveedor);
  }
  auto valido = [&](const RenglonRetencionIVA& f) {
    // A number stored for two suppliers is invalid for both, so neither keeps it. A number
    // starting "202502" on a purchase registered in March fails the month test.
    return numeroBienFormado(f.guardado) && f.guardado.left(6) == QuincenaRetencion::Prefijo(f.fecha) &&
           proveedoresDe.value(f.guardado).size() == 1;
  };

  bool hayActual = false;
  qint64 secuencia = 0;
  QString prefijo, proveedor;
  bool forzar = false;
  for (RenglonRetencionIVA& f : filas) {
    ++r.renglones;
    f.propuesto.clear();
    // An issued row keeps its number and leaves the current voucher untouched, so the purchases
    // after it do not join what is already issued.
    if (f.emitido) {
      f.estado = RenglonRetencionIVA::Estado::EnOrden;
    } else if (!f.guardado.isEmpty() && valido(f)) {
      // A purchase after it of the same supplier and month joins it.
      f.estado = RenglonRetencionIVA::Estado::EnOrden;
      hayActual = true;
      // Secuencia is dereferenced without a test because valido has already required the fourteen
      // digits.
      secuencia = *Secuencia(f.guardado);
      prefijo = f.guardado.left(6);
      proveedor = f.idProveedor;
    } else {
      const QString p = QuincenaRetencion::Prefijo(f.fecha);
      // Suppliers are told apart by their code: two of the same name are
      // two vouchers.
      if (!hayActual || forzar || p != prefijo || f.idProveedor != proveedor) {
        // With desde at 41 and both 41 and 42 in use, the search stops at 43. The insertion below
        // makes the next voucher go past it, although the search starts again from desde. The
        // lower bound of 1 keeps zero and negative starts out.
        qint64 s = std::max<qint64>(desde, 1);
        while (usadas.contains(s)) ++s;
        usadas.insert(s);
        secuencia = s;
        hayActual = true;
        ++r.nuevos;
        if (nuevas) nuevas->push_back(s);
      }
      prefijo = p;
      proveedor = f.idProveedor;
      f.propuesto = Numero(prefijo, secuencia);
      if (f.guardado.isEmpty()) {
        f.estado = RenglonRetencionIVA::Estado::SinNumero;
      } else {
        // The row had a number that did not fit. guardado keeps the old one, which the
        // confirmation needs to recognise the purchase it replaces it on.
        f.estado = RenglonRetencionIVA::Estado::Irregular;
        ++r.irregulares;
      }
    }
    // This counts rows, while nuevos counts vouchers: three unnumbered rows sharing one new
    // voucher add 3 here and 1 there.
    if (!f.EnOrden()) ++r.fueraDeOrden;
    forzar = f.corte;
  }
}

// With refrescarUltimo the start is taken again from the counter, and without it a start set
// earlier in desde_ is respected. The old list is dropped before anything is read, so after a
// failure renglones_ is empty and ConfirmarCorrelativos answers SinRenglones instead of confirming
// an outdated list.
bool RetencionesIVACompras::GenerarListaRetenciones(bool refrescarUltimo) {
  renglones_.clear();
  resumen_ = Resumen{};
  // The counter is read once: refreshed, the first sequence is the one
  // after it already.
  if (refrescarUltimo && !CargarUltimoComprobante()) return false;
  QVector<RenglonRetencionIVA> filas;
  if (!leerRenglones(filas)) return false;
  // The start is raised in a local copy and desde_ keeps its value. With the counter at 25, a
  // desde_ of 10 becomes 26 here and a desde_ of 100 stays 100.
  qint64 desde = desde_;
  if (!refrescarUltimo) {
    const auto u = ultimoDado();
    if (!u) return false;
    // A number at or below the counter's was given already.
    desde = std::max(desde, *u + 1);
  }
  proponer(filas, desde, resumen_, nullptr);
  renglones_ = std::move(filas);
  return true;
}

// Turns the proposals on screen into stored numbers, all of them or none. Rows, counter and
// proposals are worked out again inside the transaction. Cambiaron means the data moved since the
// list was made, which a newly generated list takes in; Fallido covers the other failures.
// renglones_ is not updated here, so it goes on showing the state before the confirmation.
RetencionesIVACompras::Resultado RetencionesIVACompras::ConfirmarCorrelativos() {
  if (!permiso(kPermisoEditar)) return Resultado::SinPermiso;
  if (renglones_.isEmpty()) return Resultado::SinRenglones;
  const QVector<RenglonRetencionIVA> vista = renglones_;
  // Kept outside the lambda because its bool result cannot tell a stale list from a database
  // error.
  bool cambiaron = false;
  const auto fin = db_.EjecutarTransaccion([&]() -> bool {
    cambiaron = false;
    QVector<RenglonRetencionIVA> filas;
    if (!leerRenglones(filas)) return false;
    const auto u = ultimoDado();
    if (!u) return false;
    Resumen r;
    QVector<qint64> nuevas;
    // The same rule for the start as in the list. If the counter has meanwhile passed desde_, new
    // vouchers get other numbers and the comparison below notices it.
    const qint64 desde = std::max(desde_, *u + 1);
    proponer(filas, desde, r, &nuevas);
    // Compares identity, stored number, proposal and issued mark. A change in an amount or a name
    // alone does not stop the confirmation.
    auto igual = [](const RenglonRetencionIVA& a, const RenglonRetencionIVA& b) {
      return a.idCompra == b.idCompra && a.idImpuesto == b.idImpuesto && a.guardado == b.guardado &&
             a.propuesto == b.propuesto && a.emitido == b.emitido;
    };
    // The sizes are compared first because std::equal, given only the start of vista, reads as
    // many elements from it as filas has.
    if (filas.size() != vista.size() || !std::equal(filas.begin(), filas.end(), vista.begin(), igual)) {
      cambiaron = true;
      return false;
    }
    // Each new voucher takes its number from the counter, which stays
    // locked until this transaction ends. A sequence typed above it skips
    // the numbers between.
    ContadoresRetencion contador(db_);
    for (int i = 0; i < nuevas.size(); ++i) {
      auto n = contador.Siguiente(compania_, kTipo, ContadoresRetencion::SinPeriodo());
      if (!n) return false;
      // Only the first number can lie above the counter because of a typed start. With the counter
      // at 25 and a start of 100, Siguiente gives 26 and the UPDATE lifts the counter from 26 to
      // 100, so the next call should give 101. The condition on Ultimo makes the UPDATE match only
      // if the counter still holds what was just handed out.
      if (i == 0 && *n < nuevas[0]) {
        qint32 cambiadas = 0;
        if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ContadoresRetencion SET Ultimo = ? WHERE idCompania = ? "
                                                 "AND Tipo = ? AND Periodo = ? AND Ultimo = ?"),
                                  &cambiadas,
                                  {nuevas[0], compania_, static_cast<qint32>(kTipo),
                                   ContadoresRetencion::SinPeriodo(), *n},
                                  {.avisarError = false}))
          return false;
        if (cambiadas != 1) {
          cambiaron = true;
          return false;
        }
        n = static_cast<qint32>(nuevas[0]);
      }
      // The purchases are written with the numbers in propuesto, not with what the counter
      // returns, so the two have to agree one by one.
      if (*n != nuevas[i]) {
        cambiaron = true;
        return false;
      }
    }
    // A purchase is written once, and only while it still holds what the
    // list showed.
    QSet<qint32> escritas;
    QMap<QString, QDate> dados;
    for (const RenglonRetencionIVA& f : filas) {
      // Rows in order have nothing to write. A purchase with two tax rows comes up twice, but it
      // has a single number column, so its first proposal is the one written.
      if (f.propuesto.isEmpty() || escritas.contains(f.idCompra)) continue;
      escritas.insert(f.idCompra);
      const auto s = Secuencia(f.propuesto);
      // Only newly taken sequences are recorded; a purchase that joins a stored number adds no
      // record. The map is keyed by number, so three purchases on one new voucher leave one entry,
      // with the registration date of the last of them.
      if (s && nuevas.contains(*s)) dados.insert(f.propuesto, f.fecha);
      QString sql = QStringLiteral("UPDATE Compras SET ComprobanteRetencion = ? WHERE idCompra = ? AND idCompania = ? "
                                   "AND ComprobanteRetencionEmitido = ") +
                    db_.Sintaxis().sFalse();
      QVariantList valores{f.propuesto, f.idCompra, compania_};
      // The old value is part of the condition, so a number changed by someone else in the
      // meantime matches no row. Null needs its own form, since in SQL a comparison with = is
      // never true for it.
      if (f.guardado.isEmpty()) {
        sql += QStringLiteral(" AND ComprobanteRetencion IS NULL");
      } else {
        sql += QStringLiteral(" AND ComprobanteRetencion = ?");
        valores << f.guardado;
      }
      qint32 n = 0;
      if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false})) return false;
      // No row matched: the purchase was issued, renumbered or removed after it was read. The
      // numbers of the other purchases are given up with it.
      if (n != 1) {
        cambiaron = true;
        return false;
      }
    }
    // Every number given is recorded: its key refuses it a second time.
    for (auto it = dados.cbegin(); it != dados.cend(); ++it)
      if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ComprobantesRetencion (idCompania, Tipo, Numero, Fecha) "
                                               "VALUES (?, ?, ?, ?)"),
                                nullptr, {compania_, static_cast<qint32>(kTipo), it.key(), it.value()},
                                {.avisarError = false}))
        return false;
    // The event is the last step of the transaction, so if it cannot be recorded the numbers are
    // not confirmed either.
    return registrarEvento(QStringLiteral("RIVC"),
                           QStringLiteral("Correlativos de retención IVA confirmados: ") +
                               QString::number(escritas.size()) + QStringLiteral(" compras, ") +
                               QString::number(dados.size()) + QStringLiteral(" comprobantes nuevos"),
                           0);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  return cambiaron ? Resultado::Cambiaron : Resultado::Fallido;
}

// The three callers return this result as the outcome of their transaction, which ties each change
// to its entry in the log.
bool RetencionesIVACompras::registrarEvento(const QString& codigo, const QString& descripcion, qint32 registro) {
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, codigo, descripcion, registro, QString(), 0,
                                                         &db_);
}

// Looks for the earliest registered purchase with a withholding not yet issued in the two months
// before the current fortnight. For one that starts on 16 March 2025 the range runs from 16
// January up to, not including, 16 March. True with pendiente empty means there is none; false
// means the query failed.
bool RetencionesIVACompras::VerificarPeriodosAnteriores(std::optional<Pendiente>& pendiente) {
  pendiente.reset();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QDate antes = periodo_.Desde().addMonths(-2);
  // The period filter is switched off because it would limit the search to the current fortnight;
  // the condition passed in brings its own dates.
  const QString sql = s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT C.FechaCreacion Fecha, C.idCompra, C.ComprobanteRetencion ComprobanteRetencion") +
             CondicionListaRetenciones(false,
                                       QStringLiteral("C.FechaCreacion >= ") + s.Fecha(aMedianoche(antes)) +
                                           QStringLiteral(" AND C.FechaCreacion < ") +
                                           s.Fecha(aMedianoche(periodo_.Desde())) +
                                           QStringLiteral(" AND C.ComprobanteRetencionEmitido=") + s.sFalse(),
                                       true, true));
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return false;
  if (rs.Eof()) return true;
  pendiente = Pendiente{rs.Entero(QStringLiteral("idCompra")), DiaDe(rs.Valor(QStringLiteral("Fecha")))};
  return true;
}

// Dates a voucher by the latest registration among its purchases. An empty number or a failed
// query gives an invalid date, which EmitirComprobante answers with Fallido.
QDateTime RetencionesIVACompras::FechaComprobante(const QString& numero) {
  if (numero.isEmpty()) return {};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MAX(C.FechaCreacion) FechaMax FROM Compras C WHERE C.Fiscal = ") +
                            db_.Sintaxis().sTrue() +
                            QStringLiteral(" AND C.idCompania = ? AND C.ComprobanteRetencion = ?"),
                        {compania_, numero}, {.soloAvance = true, .avisarError = false}))
    return {};
  // MAX without matching purchases still returns a row, holding null, so testing for the end alone
  // is not enough. In that case the server's clock gives the date, or ahoraServidor when it is
  // set.
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("FechaMax"))) {
    const QDateTime f = rs.FechaHora(QStringLiteral("FechaMax"));
    if (f.isValid()) return f;
  }
  return ahoraServidor ? ahoraServidor() : Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
}

// Builds two statements from one filter: the SELECT with the voucher's rows and the UPDATE that
// marks its purchases as issued. Nothing is run here. Both get their WHERE from donde, so what is
// marked follows the same conditions as what is listed.
RetencionesIVACompras::Consulta RetencionesIVACompras::ConsultaComprobante(const QString& numero,
                                                                           const Cabecera& cabecera,
                                                                           const QDateTime& fecha) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  Consulta c;
  const QString si = s.sTrue();
  // Gives v for purchases with CreditoFiscal set and sino for the rest.
  auto siFiscal = [&](const QString& v, const QString& sino) {
    return s.sIIF(QStringLiteral("C.CreditoFiscal = ") + si, v, sino);
  };
  // Spreads the document number over one column per document type. A purchase of type 6 fills
  // cpoNUMERONC, and the columns of types 0, 5 and 1 are null.
  auto porTipo = [&](int tipo) {
    return s.sIIF(QStringLiteral("C.TipoDocumento = ") + QString::number(tipo), QStringLiteral("C.Documento"),
                  QStringLiteral("NULL"));
  };
  const QString nd = s.Strg(QStringLiteral("N.D."));
  // A withheld amount of zero becomes null. The amount then goes to one of two columns, by whether
  // the supplier's fiscal type is N.D. or not.
  const QString retenido = s.sIIF(QStringLiteral("CI.MontoRetencion <> 0"), QStringLiteral("CI.MontoRetencion"),
                                  QStringLiteral("NULL"));
  QString sql = QStringLiteral("SELECT P.Direccion AS cpoPROVEEDORDIRECCION, C.idCompra AS cpoCODIGOCOMPRA, "
                               "C.ComprobanteRetencion AS cpoCOMPROBANTENUMERO, ");
  sql += s.Concat({s.Strg(QStringLiteral("Nº DE COMPROBANTE ")), QStringLiteral("C.ComprobanteRetencion")}) +
         QStringLiteral(" AS cpoCOMPROBANTENUMEROTITULO, ");
  sql += s.Strg(cabecera.nombre) + QStringLiteral(" AS cpoCOMPANIANOMBRE, ");
  sql += s.Strg(cabecera.rif, false) + QStringLiteral(" AS cpoCOMPANIARIF, ");
  sql += s.Strg(cabecera.direccion, false) + QStringLiteral(" AS cpoCOMPANIADIRECCION, ");
  // A voucher being issued prints the date it is about to be given.
  sql += QStringLiteral("C.FechaFactura AS cpoFECHA, ") +
         (fecha.isValid() ? s.Fecha(aMedianoche(fecha.date())) : QStringLiteral("C.FechaComprobanteRetencion")) +
         QStringLiteral(" AS cpoFECHACOMPROBANTE, "
                        "C.FechaCreacion AS cpoFECHACREACION, P.Descripcion AS cpoPROVEEDORDESCRIPCION, "
                        "P.RIF AS cpoPROVEEDORRIF, ");
  sql += porTipo(0) + QStringLiteral(" AS cpoNUMEROFACTURA, ");
  sql += porTipo(6) + QStringLiteral(" AS cpoNUMERONC, ");
  sql += porTipo(5) + QStringLiteral(" AS cpoNUMEROND, ");
  sql += porTipo(1) + QStringLiteral(" AS cpoNUMERONE, ");
  sql += s.Strg(QStringLiteral("C")) + QStringLiteral(" AS cpoTIPOTRANSACCION, ");
  sql += QStringLiteral("C.DocumentoAfectado AS cpoNUMEROFACTURAAFECTADA, C.TipoDocumento AS cpoTIPODOCUMENTO, "
                        "C.Documento AS cpoNUMERODOCUMENTO, C.NumeroControl AS cpoNUMEROCONTROL, ");
  sql += siFiscal(QStringLiteral("CI.BaseImponible + CI.RedBI"), QStringLiteral("0")) +
         QStringLiteral(" AS cpoBASEIMPONIBLE, ");
  sql += siFiscal(QStringLiteral("CI.Impuesto + CI.RedImpuesto"), QStringLiteral("0")) +
         QStringLiteral(" AS cpoIMPUESTO, ");
  sql += QStringLiteral("(C.Total - C.DescuentoAlTotal) AS cpoGRANTOTAL, CI.Exento + CI.RedExento AS cpoEXENTO, "
                        "(CI.Alicuota * 100) AS cpoALICUOTA, CI.idImpuesto AS cpoCODIGOIMPUESTO, "
                        "P.TipoFiscalProveedor AS cpoTIPOFISCALPROVEEDOR, ");
  sql += s.sIIF(QStringLiteral("P.TipoFiscalProveedor = ") + nd, retenido, QStringLiteral("NULL")) +
         QStringLiteral(" AS cpoMONTORETENCIONTERCEROS, ");
  // The test for null is needed: in SQL a null type is neither equal to nor different from N.D.,
  // and without it the amount would be missing from both columns.
  sql += s.sIIF(QStringLiteral("P.TipoFiscalProveedor <> ") + nd + QStringLiteral(" OR P.TipoFiscalProveedor IS NULL"),
                retenido, QStringLiteral("NULL")) +
         QStringLiteral(" AS cpoMONTORETENCION, ");
  // Without CreditoFiscal a base of 100 shows 0 in cpoBASEIMPONIBLE and appears here as 100. With
  // it, this column holds the exempt amount, or null when CI.Exento is zero.
  sql += siFiscal(s.sIIF(QStringLiteral("CI.Exento = 0"), QStringLiteral("NULL"),
                         QStringLiteral("CI.Exento + CI.RedExento")),
                  QStringLiteral("CI.BaseImponible + CI.RedBI")) +
         QStringLiteral(" AS cpoSDCF, ");
  sql += s.Concat({s.Strg(QStringLiteral("COMPRAS INTERNAS ")),
                   // The class in the words of the company's country.
                   ImpuestosPais::NombreClaseSQL(s, QString(), QStringLiteral("I")), s.Strg(QStringLiteral(":"))}) +
         QStringLiteral(" AS cpoALICUOTADESC");
  // The left joins keep a purchase in the result even if its tax rows, tax class or supplier are
  // not found.
  sql += QStringLiteral(
      " FROM ( Compras C LEFT JOIN (Compras_Impuestos CI LEFT JOIN Impuestos I ON CI.idImpuesto = I.idImpuesto) ON "
      "C.idCompra = CI.idCompra ) LEFT JOIN Proveedores P ON C.idProveedor = P.idProveedor ");

  // One voucher is all its purchases, whatever fortnight each was
  // registered in; without a number, the numbered ones of the fortnight.
  auto donde = [&](const QString& a) {
    QString w = QStringLiteral(" WHERE ") + a + QStringLiteral("Fiscal = ") + si + QStringLiteral(" AND ") + a +
                QStringLiteral("idCompania = ") + s.Strg(compania_, false);
    if (numero.isEmpty())
      w += QStringLiteral(" AND (") + a + QStringLiteral("FechaCreacion >= ") +
           s.Fecha(aMedianoche(periodo_.Desde())) + QStringLiteral(" AND ") + a + QStringLiteral("FechaCreacion < ") +
           s.Fecha(aMedianoche(periodo_.Hasta())) + QStringLiteral(") AND ") + a +
           QStringLiteral("ComprobanteRetencion IS NOT NULL ");
    else
      w += QStringLiteral(" AND ") + a + QStringLiteral("ComprobanteRetencion = ") + s.Strg(numero, false);
    return w;
  };
  // The rows of one purchase stay together (its exempt amount is taken
  // once per purchase).
  c.sql = sql + donde(QStringLiteral("C.")) +
          QStringLiteral(" ORDER BY C.ComprobanteRetencion ASC, C.FechaFactura ASC, C.idCompra ASC, I.IndiceClase");
  // Built with an empty number, this marks the numbered purchases of the whole fortnight.
  // EmitirComprobante turns empty numbers away before it gets here.
  c.emitir = QStringLiteral("UPDATE Compras SET ComprobanteRetencionEmitido = ") + si + donde(QString());
  return c;
}

// Prints the voucher and then records it as issued. The checks that need no report come first, and
// NoImpreso leaves the purchases as they were.
RetencionesIVACompras::Resultado RetencionesIVACompras::EmitirComprobante(const QString& numero,
                                                                          const Cabecera& cabecera,
                                                                          IServicioReportes& reportes) {
  if (!permiso(kPermisoEditar)) return Resultado::SinPermiso;
  if (numero.isEmpty()) return Resultado::SinRenglones;
  if (!reportes.Disponible()) return Resultado::NoDisponible;
  // Worked out once and used for the query, the report and the stored date, so the paper and the
  // database carry the same day.
  const QDateTime fecha = FechaComprobante(numero);
  if (!fecha.isValid()) return Resultado::Fallido;
  const Consulta c = ConsultaComprobante(numero, cabecera, fecha);
  IServicioReportes::Solicitud sol;
  sol.Numero = kReporte;
  sol.Titulo = QStringLiteral("Comprobante de Retención del Impuesto al Valor Agregado").toUpper();
  sol.VistaPrevia = true;
  // The report composes the voucher's rows from these values (they are
  // those of c.sql); the company's header goes as constant columns.
  sol.Parametros.Codigo(QStringLiteral("idCompania"), compania_);
  sol.Parametros.Codigo(QStringLiteral("ComprobanteRetencion"), numero);
  sol.Parametros.Fecha(QStringLiteral("FechaComprobante"), aMedianoche(fecha.date()));
  sol.Parametros.ColumnaConstante(QStringLiteral("cpoCOMPANIANOMBRE"), cabecera.nombre);
  sol.Parametros.ColumnaConstante(QStringLiteral("cpoCOMPANIARIF"), cabecera.rif);
  sol.Parametros.ColumnaConstante(QStringLiteral("cpoCOMPANIADIRECCION"), cabecera.direccion);
  // Nothing is marked while the voucher has not been printed or saved.
  if (!reportes.Reporte(sol)) return Resultado::NoImpreso;
  const auto fin = db_.EjecutarTransaccion([&]() -> bool {
    qint32 n = 0;
    // Fewer than one row means that no purchase carries the number any longer, for example because
    // it was undone while the report was open. Nothing is recorded then.
    if (!db_.EjecutarSQL(c.emitir, &n, {.avisarError = false}) || n < 1) return false;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET FechaComprobanteRetencion = ? WHERE Fiscal = ") +
                                  db_.Sintaxis().sTrue() +
                                  QStringLiteral(" AND idCompania = ? AND ComprobanteRetencion = ?"),
                              nullptr, {QDateTime(fecha.date(), QTime(0, 0)), compania_, numero},
                              {.avisarError = false}))
      return false;
    return registrarEvento(QStringLiteral("RIVE"), QStringLiteral("Comprobante de retención IVA emitido: ") + numero,
                           0);
  });
  return fin == clsDB::FinTransaccion::Confirmada ? Resultado::Hecho : Resultado::Fallido;
}

// Removes the mark and the number together, so the purchases come back as SinNumero in the next
// list. The counter and the entry in ComprobantesRetencion are left as they are, so the new
// proposals go on from the counter and do not take up the old sequence.
RetencionesIVACompras::Resultado RetencionesIVACompras::DeshacerEmisionComprobante(const QString& numero) {
  if (!permiso(kPermisoEditar)) return Resultado::SinPermiso;
  if (numero.isEmpty()) return Resultado::SinRenglones;
  const auto fin = db_.EjecutarTransaccion([&]() -> bool {
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET ComprobanteRetencionEmitido = ") +
                                  db_.Sintaxis().sFalse() +
                                  QStringLiteral(", ComprobanteRetencion = NULL WHERE ComprobanteRetencion = ? AND "
                                                 "idCompania = ?"),
                              &n, {numero, compania_}, {.avisarError = false}))
      return false;
    return registrarEvento(QStringLiteral("RIVD"),
                           QStringLiteral("Emisión del comprobante de retención IVA deshecha: ") + numero, 0);
  });
  return fin == clsDB::FinTransaccion::Confirmada ? Resultado::Hecho : Resultado::Fallido;
}

// Switches the cut that makes proponer start another voucher after this purchase. The list in
// memory does not change, so it has to be generated again to show the effect.
RetencionesIVACompras::Resultado RetencionesIVACompras::AlternarFinDeLote(qint32 idCompra) {
  if (!permiso(kPermisoEditar)) return Resultado::SinPermiso;
  if (idCompra <= 0) return Resultado::SinRenglones;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One statement turns it over: two stations never both set it.
  qint32 n = 0;
  // A flag that is still null does not equal true and therefore becomes true on the first call.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET CorteComprobanteRetencion = ") +
                                s.sIIF(QStringLiteral("CorteComprobanteRetencion = ") + s.sTrue(), s.sFalse(),
                                       s.sTrue()) +
                                QStringLiteral(" WHERE idCompra = ? AND idCompania = ?"),
                            &n, {idCompra, compania_}, {.avisarError = false}))
    return Resultado::Fallido;
  // Zero rows means that the purchase does not exist or belongs to another company.
  return n == 1 ? Resultado::Hecho : Resultado::Fallido;
}

// Returns only the SQL text. The typed text may match the document, the voucher number or the
// supplier's name, and the three alternatives share one pair of parentheses so that the company
// and document type conditions hold for each of them.
QString RetencionesIVACompras::ConsultaBusqueda(const QString& texto) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString t = texto.trimmed();
  // A voucher covers the company's purchases of all its branches.
  return QStringLiteral("SELECT C.idCompra, C.idCompra AS Codigo, C.idSedeCompania AS Sede, C.FechaCreacion AS Fecha, "
                        "C.Total AS Monto, C.Documento, C.ComprobanteRetencion AS Retencion, C.idProveedor AS "
                        "Proveedor, P.Descripcion AS Descripcion FROM Compras C LEFT JOIN Proveedores P ON "
                        "C.idProveedor = P.idProveedor WHERE C.idCompania = ") +
         s.Strg(compania_, false) +
         QStringLiteral(" AND C.TipoDocumento = 0 AND C.ComprobanteRetencion IS NOT NULL AND (") +
         s.CondicionLike(QStringLiteral("C.Documento"), t) + QStringLiteral(" OR ") +
         s.CondicionLike(QStringLiteral("C.ComprobanteRetencion"), t) + QStringLiteral(" OR ") +
         s.CondicionLike(QStringLiteral("P.Descripcion"), t) + QStringLiteral(") ORDER BY C.idCompra");
}

// An empty result stands for a failed query as well as for a purchase not found in this company,
// so the caller cannot tell these cases apart.
QString RetencionesIVACompras::ComprobanteDeCompra(qint32 idCompra) const {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ComprobanteRetencion FROM Compras WHERE idCompra = ? AND idCompania = ?"),
                        {idCompra, compania_}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("ComprobanteRetencion")).trimmed();
}
