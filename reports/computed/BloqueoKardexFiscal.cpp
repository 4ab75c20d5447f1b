/*
 * Gives one run at a time the right to rebuild a company's month, and holds a transaction open for
 * as long as that right lasts. Comenzar waits for the turn and Terminar ends it; the destructor
 * rolls back whatever was not ended. The transaction ends before the server lock goes, so the next
 * station does not start on unsettled rows.
 */
#include "BloqueoKardexFiscal.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QThread>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {
// What SQLite answers while another connection holds the write lock.
bool ocupadoEnSQLite(const QSqlError& e) {
  const QString n = e.nativeErrorCode();
  if (n == QLatin1String("5") || n == QLatin1String("6") || n == QLatin1String("517")) return true;
  // With other codes the message text decides.
  const QString t = e.text();
  return t.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}
}  // namespace

BloqueoKardexFiscal::~BloqueoKardexFiscal() {
  if (enTransaccion_) {
    db_.vRollBackTrans();
    enTransaccion_ = false;
  }
  soltar();
}

// With year 2024, month 5 and company 01, the parts before the database name take 25 characters,
// leaving 39 for it.
QString BloqueoKardexFiscal::Nombre(const QString& baseDatos, const QString& compania, int mes, int anno) {
  return (QStringLiteral("velmora_kardex_") + QString::number(anno) + u'_' + QString::number(mes) + u'_' +
          compania + u'_' + baseDatos)
      .left(64);
}

BloqueoKardexFiscal::Resultado BloqueoKardexFiscal::Comenzar(const QString& compania, int mes, int anno,
                                                              int esperaSegundos,
                                                              const std::function<bool()>& cancelado) {
  // A turn already held is kept, whatever company or month is asked for now.
  if (enTransaccion_) return Resultado::Comenzado;
  QElapsedTimer reloj;
  reloj.start();
  // A negative wait counts as 0, which still allows one try.
  const qint64 espera = qMax(0, esperaSegundos) * qint64(1000);

  if (db_.SintaxisSQL() == esSQL_MySQL) {
    const QString nombre = Nombre(db_.Conexion().databaseName(), compania, mes, anno);
    for (;;) {
      clsRecordset rs;
      // One second a try: the cancel is seen between tries.
      if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT GET_LOCK(?, 1) AS Tomado"), {nombre},
                            {.avisarError = false}) ||
          rs.Eof() || rs.EsNulo(QStringLiteral("Tomado")))
        return Resultado::Fallo;
      if (rs.Entero(QStringLiteral("Tomado")) == 1) break;
      if (reloj.elapsed() >= espera) return Resultado::Ocupado;
      if (cancelado && cancelado()) return Resultado::Cancelado;
    }
    // Set only once the lock is held, because soltar takes a non-empty name as a lock to release.
    nombre_ = nombre;
    if (!db_.vBeginTrans()) {
      soltar();
      return Resultado::Fallo;
    }
    enTransaccion_ = true;
    return Resultado::Comenzado;
  }

  for (;;) {
    // Each try waits for the connection's own busy time first.
    if (db_.vBeginTrans()) {
      enTransaccion_ = true;
      return Resultado::Comenzado;
    }
    if (db_.SintaxisSQL() != esSQL_SQLite || !ocupadoEnSQLite(db_.UltimoError())) return Resultado::Fallo;
    if (reloj.elapsed() >= espera) return Resultado::Ocupado;
    if (cancelado && cancelado()) return Resultado::Cancelado;
    // A short pause, so that a connection with no busy time does not spin.
    QThread::msleep(20);
  }
}

bool BloqueoKardexFiscal::Terminar(bool confirmar) {
  bool ok = false;
  if (enTransaccion_) {
    // Cleared first, so the destructor does not end the same transaction again.
    enTransaccion_ = false;
    if (confirmar) {
      ok = db_.vCommitTrans(false);
    } else {
      db_.vRollBackTrans();
    }
  }
  soltar();
  return ok;
}

void BloqueoKardexFiscal::soltar() {
  if (nombre_.isEmpty()) return;
  // A session lost meanwhile took its lock with it; nothing to say then.
  clsRecordset rs;
  db_.AbrirRsParam(rs, QStringLiteral("SELECT RELEASE_LOCK(?)"), {nombre_}, {.avisarError = false});
  nombre_.clear();
}
