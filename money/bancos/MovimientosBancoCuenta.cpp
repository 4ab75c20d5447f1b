/*
 * Reads an account's open period into memory, works out its balances in one pass, and adds or
 * deletes movements from the window. The right is checked once at construction and kept in
 * permiso_, which loading, adding and deleting test before anything else. Cargar takes the opening
 * balance from SaldoJornadaAnterior and accumulates the figures row by row; MarcarConciliado later
 * adjusts that loaded copy without touching the database. Adding is delegated to the builder in
 * nuevo_, while deleting runs here in a transaction shared with ChequeEnCaja.
 */
#include "bancos/MovimientosBancoCuenta.h"

#include <algorithm>

#include "RegistroServicios.h"
#include "bancos/AltaMovimientoBancoCuenta.h"
#include "bancos/ChequeEnCaja.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Reads `cuantos` decimal digits from `desde`: position 5, length 2 of "2024-03-15 10:20:30" gives
// 3. It does not check the length, so the caller must. A non-digit gives -1, which as a month, day
// or time part makes the value invalid and sends fechaHora on to the ISO parser.
int digitos(const QString& t, int desde, int cuantos) {
  int n = 0;
  for (int i = desde; i < desde + cuantos; ++i) {
    const char16_t c = t.at(i).unicode();
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

// The wall-clock date and time of the server as a value without a time
// zone (held as UTC, so that neither building nor comparing one asks the
// system's zone rules, which would cost more than the rest of the row).
QDateTime sinZona(const QDate& d, const QTime& h) { return QDateTime(d, h, Qt::UTC); }
// Keeps the clock reading and drops the zone without converting: 10:00 in any zone becomes 10:00
// UTC. An invalid value stays invalid.
QDateTime sinZona(const QDateTime& f) { return f.isValid() ? sinZona(f.date(), f.time()) : QDateTime(); }

// A date and time as the engines hand it: a value of its own (MariaDB) or
// the text "yyyy-MM-dd HH:mm:ss" (SQLite), read without the general
// parser; any other text as ISO text.
QDateTime fechaHora(const QVariant& v) {
  // A null column gives an invalid date, which Cargar takes for a movement that was never
  // deferred.
  if (v.isNull()) return {};
  if (v.metaType().id() == QMetaType::QDateTime) return sinZona(v.toDateTime());
  if (v.metaType().id() == QMetaType::QDate) return sinZona(v.toDate(), QTime(0, 0));
  const QString t = v.toString();
  // The size test must come first, since at() needs an index inside the text.
  if (t.size() == 19 && t.at(4) == u'-' && t.at(7) == u'-' && (t.at(10) == u' ' || t.at(10) == u'T') &&
      t.at(13) == u':' && t.at(16) == u':') {
    const QDate d(digitos(t, 0, 4), digitos(t, 5, 2), digitos(t, 8, 2));
    const QTime h(digitos(t, 11, 2), digitos(t, 14, 2), digitos(t, 17, 2));
    if (d.isValid() && h.isValid()) return sinZona(d, h);
  }
  return sinZona(QDateTime::fromString(t.trimmed(), Qt::ISODate));
}

}  // namespace

// The label depends on null, not on empty: "Pago" with the payee "Luz" gives "Pago Beneficiario:
// Luz", with a null payee just "Pago". Cargar therefore leaves Beneficiario null when the column
// is null.
QString FilaMovimientoBancoCuenta::Detalles() const {
  QString d = InfoAdic + QLatin1Char(' ');
  if (!Beneficiario.isNull()) d += QStringLiteral("Beneficiario: ") + Beneficiario;
  return d.trimmed();
}

MovimientosBancoCuenta::MovimientosBancoCuenta(clsDB& db, SesionCaja sesion, Verificador verificar,
                                               std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo)
    : db_(db), sesion_(std::move(sesion)), nuevo_(std::move(nuevo)) {
  if (!verificar)
    verificar = [](qint32 permiso) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, {}, {}, false, false);
    };
  // Asked once, so a right granted or withdrawn later is not seen until a new object is built.
  permiso_ = verificar(kPermiso);
  // Must use the member sesion_, because the parameter was already moved from in the initializer
  // list.
  if (!nuevo_) nuevo_ = std::make_shared<AltaMovimientoBancoCuenta>(db_, sesion_);
}

std::optional<std::vector<QString>> MovimientosBancoCuenta::CuentasActivas() {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ? AND Activo = ") +
                            db_.Sintaxis().Logico(true) + QStringLiteral(" ORDER BY idCB"),
                        {sesion_.idCompania}, {.soloAvance = true}))
    return std::nullopt;
  std::vector<QString> cuentas;
  for (; !rs.Eof(); rs.MoveNext()) cuentas.push_back(rs.Texto(QStringLiteral("idCB")));
  return cuentas;
}

std::optional<Monto> MovimientosBancoCuenta::SaldoJornadaAnterior(const QString& idCB) {
  clsRecordset rs;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT SaldoFinal FROM JornadaBancos WHERE idCB = ? AND Valido = ") +
             db_.Sintaxis().Logico(true) + QStringLiteral(" ORDER BY idJornada DESC"));
  if (!db_.AbrirRsParam(rs, sql, {idCB}, {.soloAvance = true})) return std::nullopt;
  // No valid closing yet is a real balance of zero, kept apart from nullopt, which means the read
  // failed and makes Cargar give up.
  if (rs.Eof()) return Monto();
  return rs.MontoCampo(QStringLiteral("SaldoFinal"));
}

// With an opening balance of 100, a released and reconciled +50 and an unreleased, unreconciled
// -30, the result is Total 120, Disponible 150, Bloqueado -30, Conciliado 150 and NoConciliado
// -30. Both splits add up to the total: 150 - 30 = 120.
std::optional<CuentaBancoAbierta> MovimientosBancoCuenta::Cargar(const QString& idCB) {
  if (!permiso_ || idCB.isEmpty()) return std::nullopt;
  // An account is listed only for its own company.
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCB = ? AND idCompania = ?"),
                          {idCB, sesion_.idCompania}, {.soloAvance = true}) ||
        rs.Eof())
      return std::nullopt;
  }
  const std::optional<Monto> inicial = SaldoJornadaAnterior(idCB);
  if (!inicial) return std::nullopt;
  CuentaBancoAbierta c;
  c.idCB = idCB;
  c.SaldoInicial = *inicial;
  c.Total = c.Disponible = c.Conciliado = *inicial;
  // Read once, so that all rows are judged against the same instant, and stripped of its zone like
  // the stored dates it is compared with.
  const QDateTime ahora = sinZona(sesion_.Ahora());

  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimiento, Fecha, FechaLiberacion, idOperacionBanco, Documento, "
                                       "InfoAdic, Beneficiario, Entrada, Monto, MontoComision, Retencion, Conciliado "
                                       "FROM MovimientoBancos WHERE idCB = ? AND idJornada IS NULL AND Anulado = ") +
                            db_.Sintaxis().Logico(false) + QStringLiteral(" ORDER BY Fecha, idMovimiento"),
                        {idCB}, {.soloAvance = true}))
    return std::nullopt;
  Monto saldo = *inicial;
  // The columns by position, in the order of the SELECT.
  enum { kId, kFecha, kLiberacion, kOperacion, kDocumento, kInfo, kBeneficiario, kEntrada, kMonto, kComision,
         kRetencion, kConciliado };
  // A negative count is raised to 0 first; converted to size_t it would ask for an enormous
  // reservation.
  c.Filas.reserve(static_cast<size_t>(std::max(0, rs.RecordCount())));
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaMovimientoBancoCuenta f;
    f.idMovimiento = clsRecordset::EnteroDe(rs.Valor(kId));
    f.Fecha = fechaHora(rs.Valor(kFecha));
    f.FechaLiberacion = fechaHora(rs.Valor(kLiberacion));
    f.idOperacionBanco = clsRecordset::TextoDe(rs.Valor(kOperacion));
    f.Documento = clsRecordset::TextoDe(rs.Valor(kDocumento));
    f.InfoAdic = clsRecordset::TextoDe(rs.Valor(kInfo));
    const QVariant beneficiario = rs.Valor(kBeneficiario);
    if (!beneficiario.isNull()) f.Beneficiario = clsRecordset::TextoDe(beneficiario);
    f.Entrada = clsRecordset::LogicoDe(rs.Valor(kEntrada));
    f.Monto = clsRecordset::MontoDe(rs.Valor(kMonto));
    f.MontoComision = clsRecordset::MontoDe(rs.Valor(kComision));
    f.Retencion = clsRecordset::MontoDe(rs.Valor(kRetencion));
    f.Conciliado = clsRecordset::LogicoDe(rs.Valor(kConciliado));
    // Available once released; released at once when it never was deferred.
    // Until then it counts only under its own figure: an expense as
    // blocked, an income (or a zero) as deferred, and never as available.
    f.Diferido = f.FechaLiberacion.isValid() && f.FechaLiberacion != f.Fecha && ahora < f.FechaLiberacion;
    if (!f.Diferido)
      c.Disponible += f.Monto;
    else if (f.Monto.esNegativo())
      c.Bloqueado += f.Monto;
    else
      c.Diferido += f.Monto;
    // The running balance relies on the query's order by date and number. Only Monto enters it;
    // the commission and the retention are carried for display and summed nowhere here.
    saldo += f.Monto;
    f.Saldo = saldo;
    if (f.Conciliado)
      c.Conciliado += f.Monto;
    else
      c.NoConciliado += f.Monto;
    // The row is moved away here, so whatever needs its values has to come before.
    c.Filas.push_back(std::move(f));
  }
  c.Total = saldo;
  return c;
}

// Changes only the loaded period; storing the mark is up to the caller. The total and the
// availability figures do not depend on it and stay as they are.
bool MovimientosBancoCuenta::MarcarConciliado(CuentaBancoAbierta& c, qint32 idMovimiento, bool conciliado) {
  bool hallado = false;
  for (FilaMovimientoBancoCuenta& f : c.Filas)
    if (f.idMovimiento == idMovimiento) {
      f.Conciliado = conciliado;
      hallado = true;
    }
  if (!hallado) return false;
  // Summed again from the rows instead of shifting one amount, so marking a row twice counts it
  // once. With an opening 100, a reconciled +50 and an open -30, marking the -30 gives 120 and 0.
  c.Conciliado = c.SaldoInicial;
  c.NoConciliado = ::Monto();
  for (const FilaMovimientoBancoCuenta& f : c.Filas) (f.Conciliado ? c.Conciliado : c.NoConciliado) += f.Monto;
  return true;
}

// Direction 1 filters on Entrada true, 2 on false, and another value leaves the filter out. The
// descending sort on Entrada puts incomes first.
QString MovimientosBancoCuenta::SQLOperaciones(qint32 direccion) const {
  QString sql = QStringLiteral("SELECT idOperacionBanco, Descripcion FROM OperacionBancos");
  if (direccion == 1 || direccion == 2)
    sql += QStringLiteral(" WHERE Entrada = ") + db_.Sintaxis().Logico(direccion == 1);
  return sql + QStringLiteral(" ORDER BY Entrada DESC, idOperacionBanco");
}

std::optional<std::vector<std::pair<QString, QString>>> MovimientosBancoCuenta::Operaciones(qint32 direccion) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLOperaciones(direccion), {.soloAvance = true})) return std::nullopt;
  std::vector<std::pair<QString, QString>> ops;
  for (; !rs.Eof(); rs.MoveNext())
    ops.emplace_back(rs.Texto(QStringLiteral("idOperacionBanco")), rs.Texto(QStringLiteral("Descripcion")));
  return ops;
}

qint32 MovimientosBancoCuenta::Agregar(const QString& idCB, const QString& codigoOperacion, qint32 direccion) {
  if (!permiso_ || idCB.isEmpty() || codigoOperacion.isEmpty() || !AgregarDisponible()) return 0;
  SolicitudMovimientoBancoCuenta s;
  s.idCB = idCB;
  s.CodigoOperacion = codigoOperacion;
  s.Conciliado = true;
  // Eliminar matches only rows with Ventana true, so this flag is what lets the window delete the
  // movement later.
  s.Ventana = true;
  // The direction serves only to ask for the VAT breakdown; the operation code decides what is
  // recorded.
  s.SolicitarDesgloseIVA = direccion == 2;
  s.CompletarInformacionEnPrompt = true;
  return nuevo_->Agregar(s);
}

MovimientosBancoCuenta::Eliminacion MovimientosBancoCuenta::Eliminar(qint32 idMovimiento) {
  if (!permiso_) return Eliminacion::SinPermiso;
  if (idMovimiento <= 0) return Eliminacion::Rechazado;
  qint32 afectados = 0;
  bool devuelto = true;
  bool fallo = false;
  // A deposit that took a cheque out of a register gives it back in the
  // same transaction, or is not deleted.
  ChequeEnCaja cheques(db_, sesion_);
  const auto fin = db_.EjecutarTransaccion([&] {
    // Reset on entry so that the outcome below reflects the latest run of this body, not an
    // earlier one.
    afectados = 0;
    fallo = false;
    devuelto = cheques.Devolver(idMovimiento);
    if (!devuelto) return false;
    // Only a movement this window recorded on one of the company's
    // accounts, and only while no closing took it.
    fallo = !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoBancos WHERE idMovimiento = ? AND Ventana = ") +
                                      db_.Sintaxis().Logico(true) +
                                      QStringLiteral(" AND idJornada IS NULL AND idCB IN (SELECT idCB FROM "
                                                     "CuentasBancos WHERE idCompania = ?)"),
                                  &afectados, {idMovimiento, sesion_.idCompania});
    // Anything but exactly one deleted row returns false, so a cheque given back above is not kept
    // without its deposit being deleted.
    return !fallo && afectados == 1;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Eliminacion::Eliminado;
  // A cheque not given back, or a DELETE that ran and matched no row, is a refusal. An SQL error,
  // or a transaction that did not confirm after one row matched, falls through to Fallido.
  if (!devuelto || (!fallo && afectados == 0 && fin == clsDB::FinTransaccion::Fallida)) return Eliminacion::Rechazado;
  return Eliminacion::Fallido;
}
