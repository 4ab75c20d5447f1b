/*
 * Reconciles a bank account's movements one at a time and folds the reconciled ones into numbered
 * closings whose balances chain, each starting from the final balance of the one before. Marking
 * and closing both check the permission, read and ask first, then write in a transaction whose
 * first statement updates the account's row. That row is the lock and its RWVS the signal: a
 * marking moves it, and a closing proceeds on the version it read before asking or gives up. The
 * account statement's opening and closing figures are written separately, without moving the
 * version.
 */
#include "bancos/CierreBancos.h"

#include <QRegularExpression>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Must agree with the 50 in the pattern of soloDigitos and in TextoReferenciaNoValida: a longer
// stored reference is cut to this, a longer typed one is refused.
constexpr int kLargoReferencia = 50;
constexpr qint32 kLimiteJornadas = 2500;

// SUM over no rows gives NULL, which counts here as a zero amount.
Monto montoDe(clsRecordset& rs, const QString& campo) { return rs.EsNulo(campo) ? Monto() : rs.MontoCampo(campo); }

bool soloDigitos(const QString& t) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{1,50}$"));
  return re.match(t).hasMatch();
}

}  // namespace

CierreBancos::CierreBancos(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

bool CierreBancos::permitido(bool avisar) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoMovimientos, sesion_.usuario, QString(), false,
                                                          avisar);
}

// The company in the WHERE makes this the ownership check too. Another company's account, a
// missing one and a failed read all give -1, which CerrarJornada turns into NoValida.
qint32 CierreBancos::versionCuenta(const QString& idCB) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT RWVS FROM CuentasBancos WHERE idCB = ? AND idCompania = ?"),
                        {idCB, sesion_.idCompania}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return -1;
  return rs.Entero(QStringLiteral("RWVS"));
}

// Newest means the highest idJornada, not the latest Fecha. The Valido filter leaves out a closing
// that cerrar has inserted but not yet finished.
Monto CierreBancos::SaldoJornadaAnterior(const QString& idCB) {
  clsRecordset rs;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT SaldoFinal FROM JornadaBancos WHERE idCB = ? AND Valido = ") + db_.Sintaxis().sTrue() +
             QStringLiteral(" ORDER BY idJornada DESC"));
  if (!db_.AbrirRsParam(rs, sql, {idCB}, {.soloAvance = true, .avisarError = false}) || rs.Eof()) return Monto();
  return montoDe(rs, QStringLiteral("SaldoFinal"));
}

bool CierreBancos::pedirReferencia(QString& referencia, const QString& titulo) {
  for (;;) {
    QString tecleado;
    const bool ok = PedirReferencia ? PedirReferencia(tecleado, titulo)
                                    : ServicioMensajes::actual().InputBox(TextoPedirReferencia(), titulo, tecleado);
    if (!ok) return false;
    // Trimmed before the test, since the pattern accepts digits alone. "00123" passes and keeps
    // its zeros (two zeros in five characters), "000" is refused (three in three), and an empty
    // text fails the pattern. A refusal asks again, and cancelling leaves `referencia` as it came.
    tecleado = tecleado.trimmed();
    // Leading zeros say nothing: "0" or "000" is no reference either.
    if (soloDigitos(tecleado) && tecleado.count(QLatin1Char('0')) != tecleado.size()) {
      referencia = tecleado;
      return true;
    }
    ServicioMensajes::MsgBox(TextoReferenciaNoValida(), vb::Exclamation, titulo);
  }
}

CierreBancos::Marca CierreBancos::ConciliarMovimiento(qint32 idMovimiento, bool& estado, QString& referencia,
                                                      const QString& titulo) {
  const bool pedido = estado;
  // The caller passes the state wanted, so the movement is taken to hold the opposite. Putting
  // that back into `estado` at once makes every early return below report an unchanged movement;
  // the new state is set after the commit.
  const bool anterior = !pedido;
  estado = anterior;
  if (!permitido(true)) return Marca::SinPermiso;

  clsRecordset rs;
  // The join limits this to the session company's accounts and the last condition to open
  // movements. One closed before this read ends as NoValida; one closed between here and the
  // UPDATE ends as SinCambio.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT m.idCB, m.Documento, m.Conciliado FROM MovimientoBancos m INNER JOIN "
                                       "CuentasBancos c ON c.idCB = m.idCB WHERE m.idMovimiento = ? AND "
                                       "c.idCompania = ? AND m.idJornada IS NULL"),
                        {idMovimiento, sesion_.idCompania}, {.soloAvance = true, .avisarError = false}))
    return Marca::Fallida;
  if (rs.Eof()) return Marca::NoValida;
  const QString idCB = rs.Texto(QStringLiteral("idCB"));
  const QString guardada = rs.Texto(QStringLiteral("Documento")).trimmed();
  rs.Close();

  QVariantList valores;
  QString sql;
  if (pedido) {
    // The reference the movement already carries stands, whatever its
    // characters; the bank's number is asked for only when it has none.
    if (!guardada.isEmpty() && guardada != QLatin1String("0")) referencia = guardada;
    // With no stored reference, the one the caller passed in is used. The cut keeps the end of the
    // text: of 60 characters the first 10 go.
    referencia = referencia.trimmed().right(kLargoReferencia);
    if (referencia.isEmpty() || referencia == QLatin1String("0")) {
      // Asked before the transaction starts, so the account's row is not held locked while the
      // user types.
      if (!pedirReferencia(referencia, titulo)) return Marca::Cancelada;
    }
    sql = QStringLiteral("UPDATE MovimientoBancos SET Documento = ?, Conciliado = ") + db_.Sintaxis().sTrue() +
          QStringLiteral(", ConciliadoPor = ?, FechaConciliado = ?, RWVS = RWVS + 1");
    valores << referencia << sesion_.usuario.toUpper() << sesion_.Ahora();
  } else {
    // Documento is left out of this list, so marking the movement again finds its reference and
    // does not ask for it.
    sql = QStringLiteral("UPDATE MovimientoBancos SET Conciliado = ") + db_.Sintaxis().sFalse() +
          QStringLiteral(", ConciliadoPor = NULL, FechaConciliado = NULL, RWVS = RWVS + 1");
  }
  // The open condition is repeated at the moment of writing because a closing may have taken the
  // movement since it was read. The values appended next must follow the order of the
  // placeholders.
  sql += QStringLiteral(" WHERE idMovimiento = ? AND idCB = ? AND idJornada IS NULL");
  valores << idMovimiento << idCB;

  bool sinCambio = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    sinCambio = false;
    qint32 n = 0;
    // The account's row is taken before the movement, the same order as in cerrar, so the two wait
    // for each other instead of deadlocking. No version is compared: a marking holds whatever the
    // version is, and moving it is what makes a closing awaiting confirmation fail.
    if (!paso(Paso::Bloqueo) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE CuentasBancos SET RWVS = RWVS + 1 WHERE idCB = ?"), &n, {idCB},
                              {.avisarError = false}) ||
        n != 1)
      return false;
    if (!paso(Paso::Estampado) || !db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false})) return false;
    // No row matched, so the movement was closed or deleted meanwhile. Returning false also undoes
    // the version step above, and no closing elsewhere meets a conflict for nothing.
    if (n != 1) {
      sinCambio = true;
      return false;
    }
    return paso(Paso::Confirmacion);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) {
    estado = pedido;
    return Marca::Hecha;
  }
  return sinCambio ? Marca::SinCambio : Marca::Fallida;
}

CierreBancos::Cierre CierreBancos::CerrarJornada(const QString& idCB, const QString& titulo) {
  jornada_ = {};
  if (idCB.trimmed().isEmpty()) return Cierre::SinCuenta;
  if (!permitido(true)) return Cierre::SinPermiso;
  // Must be read before the counts below. A marking that falls between the two reads then shows up
  // as a conflict; with the order reversed the user would confirm old counts under a new version.
  const qint32 version = versionCuenta(idCB);
  if (version < 0) return Cierre::NoValida;

  // What the user is asked about is read before anything is written; the
  // account's version then tells whether it still holds.
  clsRecordset rs;
  // Three open movements with two marked give 2 and 1. A NULL Conciliado falls into the ELSE and
  // counts as pending.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT SUM(CASE WHEN Conciliado = ") + db_.Sintaxis().sTrue() +
                            QStringLiteral(" THEN 1 ELSE 0 END) AS Conciliados, SUM(CASE WHEN Conciliado = ") +
                            db_.Sintaxis().sTrue() +
                            QStringLiteral(" THEN 0 ELSE 1 END) AS Pendientes FROM MovimientoBancos WHERE idCB = ? "
                                           "AND idJornada IS NULL"),
                        {idCB}, {.soloAvance = true, .avisarError = false}))
    return Cierre::Fallida;
  // With no open movements the query still returns one row, its sums NULL, which read here as
  // zero.
  const qint32 conciliados =
      rs.Eof() || rs.EsNulo(QStringLiteral("Conciliados")) ? 0 : rs.Entero(QStringLiteral("Conciliados"));
  const qint32 pendientes =
      rs.Eof() || rs.EsNulo(QStringLiteral("Pendientes")) ? 0 : rs.Entero(QStringLiteral("Pendientes"));
  rs.Close();
  if (conciliados == 0) {
    ServicioMensajes::MsgBox(TextoSinConciliados(), vb::Exclamation, titulo);
    return Cierre::SinConciliados;
  }
  // The second button, No, is the default, so pressing Enter by reflex does not close the month.
  if (pendientes > 0 && ServicioMensajes::MsgBox(TextoConfirmarCierre(),
                                                 vb::YesNo | vb::Exclamation | vb::DefaultButton2, titulo) != vb::Yes)
    return Cierre::Cancelada;

  bool conflicto = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    conflicto = false;
    jornada_ = {};
    return cerrar(idCB, version, conflicto) && paso(Paso::Confirmacion);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Cierre::Cerrada;
  // cerrar fills jornada_ before the commit. Clearing it keeps UltimaJornada from showing a
  // closing that was rolled back.
  jornada_ = {};
  if (conflicto) {
    ServicioMensajes::MsgBox(TextoConflicto(), vb::Exclamation, titulo);
    return Cierre::Conflicto;
  }
  return Cierre::Fallida;
}

bool CierreBancos::cerrar(const QString& idCB, qint32 version, bool& conflicto) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The account is taken first: a second closing, a marking or a slip of
  // the same account waits here for this one, then finds it changed.
  qint32 n = 0;
  if (!paso(Paso::Bloqueo) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE CuentasBancos SET RWVS = RWVS + 1 WHERE idCB = ? AND RWVS = ?"), &n,
                            {idCB, version}, {.avisarError = false}))
    return false;
  // Say CerrarJornada read version 7 and a marking has since made it 8: the WHERE asks for 7,
  // matches no row, and the closing stops as a conflict and not as a failure.
  if (n != 1) {
    conflicto = true;
    return false;
  }
  // Read once the account's row is held, so no other closing can slip in between this balance and
  // the insert.
  const Monto inicial = SaldoJornadaAnterior(idCB);
  // The closing goes in first because the movements need its number. Until the sum is known it
  // stays not valid, with the opening balance standing in as the final one.
  if (!paso(Paso::Jornada) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO JornadaBancos (idCB, Fecha, RealizadoPor, SaldoInicial, "
                         "SaldoFinal, Valido) VALUES (?, ?, ?, ?, ?, ") +
              s.sFalse() + QStringLiteral(")"),
          nullptr, {idCB, sesion_.Ahora(), sesion_.usuario.toUpper(), inicial.toStringFijo(), inicial.toStringFijo()},
          {.avisarError = false}))
    return false;
  const qint32 idJornada = static_cast<qint32>(db_.UltimoIdInsertado());
  if (idJornada < 1) return false;

  // One statement stamps every reconciled valid open movement; the closing
  // balance is the sum of exactly the rows that now carry its number.
  qint32 estampados = 0;
  if (!paso(Paso::Estampado) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("UPDATE MovimientoBancos SET idJornada = ?, RWVS = RWVS + 1 WHERE idCB = ? AND idJornada IS "
                         "NULL AND Conciliado = ") +
              s.sTrue() + QStringLiteral(" AND Anulado = ") + s.sFalse(),
          &estampados, {idJornada, idCB}, {.avisarError = false}))
    return false;
  clsRecordset rs;
  // The rows summed must be as many as the rows stamped; any difference undoes the whole closing.
  if (!paso(Paso::Suma) ||
      !db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT SUM(Monto) AS Suma, COUNT(*) AS Filas FROM MovimientoBancos WHERE idCB "
                                       "= ? AND idJornada = ?"),
                        {idCB, idJornada}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof() || rs.Entero(QStringLiteral("Filas")) != estampados)
    return false;
  // An opening balance of 1000.00 with stamped amounts of 250.00 and -100.00 gives 1150.00. If
  // nothing was stamped the sum is NULL and the balance carries over unchanged.
  const Monto final = inicial + montoDe(rs, QStringLiteral("Suma"));
  rs.Close();
  if (!paso(Paso::Validacion) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE JornadaBancos SET SaldoFinal = ?, Valido = ") + s.sTrue() +
                                QStringLiteral(" WHERE idJornada = ? AND Valido = ") + s.sFalse(),
                            &n, {final.toStringFijo(), idJornada}, {.avisarError = false}) ||
      n != 1)
    return false;
  jornada_ = {idJornada, inicial, final, estampados};
  return true;
}

QString CierreBancos::ConsultaJornadas(const QString& idCB, bool soloUltima) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // idJornada comes twice, first as the window's key and then as the visible code. Closings with
  // the same Fecha are ordered by number.
  const QString sql = QStringLiteral(
                          "SELECT idJornada, idJornada AS Codigo, Fecha, RealizadoPor AS Realizado, SaldoInicial AS "
                          "Inicial, SaldoFinal AS Final FROM JornadaBancos WHERE idCB = ") +
                      s.Strg(idCB, false) + QStringLiteral(" AND Valido = ") + s.sTrue() +
                      QStringLiteral(" ORDER BY Fecha DESC, idJornada DESC");
  return soloUltima ? s.LimitarRegistrosSQL(1, sql) : sql;
}

QString CierreBancos::ElegirJornada(const QString& idCB, bool soloUltima) {
  PeticionVentanaBusqueda p;
  p.vSQL = ConsultaJornadas(idCB, soloUltima);
  p.TamanoColumna = QStringLiteral("-!--");
  p.LimiteRegistro = kLimiteJornadas;
  p.db = &db_;
  QString clave;
  qint32 filas = 0;
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, clave, filas)) return {};
  bool numero = false;
  // Passing the key through a number strips padding (" 12 " becomes "12") and turns a key that is
  // not a number into an empty result, the same as no choice.
  const qint64 n = clave.trimmed().toLongLong(&numero);
  return numero ? QString::number(n) : QString();
}

bool CierreBancos::PrepararSaldosJornadaAbierta() {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ? ORDER BY idCB"),
                        {sesion_.idCompania}, {.soloAvance = true, .avisarError = false}))
    return false;
  QStringList cuentas;
  for (; !rs.Eof(); rs.MoveNext()) cuentas << rs.Texto(QStringLiteral("idCB"));
  rs.Close();
  // Kept out of the UPDATE below on purpose of the sum alone: annulled movements add nothing to
  // SF, yet they receive the same SI and SF as the account's other open rows.
  const QString vivo = QStringLiteral(" AND Anulado = ") + db_.Sintaxis().sFalse();
  // One transaction for all the accounts, so a failure in the last one also undoes the first. RWVS
  // is not touched, and a closing awaiting confirmation elsewhere is not disturbed.
  return db_.EjecutarTransaccion([&] {
    for (const QString& idCB : cuentas) {
      const Monto si = SaldoJornadaAnterior(idCB);
      clsRecordset suma;
      if (!db_.AbrirRsParam(suma,
                            QStringLiteral("SELECT SUM(Monto) AS Suma FROM MovimientoBancos WHERE idCB = ? AND "
                                           "idJornada IS NULL") +
                                vivo,
                            {idCB}, {.soloAvance = true, .avisarError = false}))
        return false;
      const Monto sf = si + (suma.Eof() ? Monto() : montoDe(suma, QStringLiteral("Suma")));
      suma.Close();
      if (!db_.EjecutarSQLParam(
              QStringLiteral("UPDATE MovimientoBancos SET SI = ?, SF = ? WHERE idCB = ? AND idJornada IS NULL"),
              nullptr, {si.toStringFijo(), sf.toStringFijo(), idCB}, {.avisarError = false}))
        return false;
    }
    return true;
  }) == clsDB::FinTransaccion::Confirmada;
}
