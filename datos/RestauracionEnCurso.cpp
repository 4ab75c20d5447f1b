/*
 * Decides whether a server connection just opened may be used, by asking the server who holds the
 * restore lock and whether "vr" tables remain. Session ids, the repair callback and the pending
 * notice are shared by all threads under one mutex. Revisar records the session first, then
 * refuses, accepts, or runs the repair while holding the lock itself. The installed repair must be
 * in place before connections open, since without one leftover tables are let through.
 */
#include "RestauracionEnCurso.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace {
const QString kCodigoRechazo = QStringLiteral("VELMORA_RESTAURANDO");
const QString kCodigoInterrumpida = QStringLiteral("VELMORA_RESTAURACION_INTERRUMPIDA");

QMutex& candado() {
  static QMutex m;
  return m;
}
// Server session ids grow for as long as the server runs: an id kept here
// after its session ended names no other session.
QSet<qint64>& propias() {
  static QSet<qint64> s;
  return s;
}
RestauracionEnCurso::Reparacion& reparacion() {
  static RestauracionEnCurso::Reparacion r;
  return r;
}
QString& aviso() {
  static QString a;
  return a;
}
// A repair opens connections of its own (through another login), which
// must not start another repair.
thread_local bool reparando = false;
}  // namespace

void RestauracionEnCurso::EstablecerReparacion(Reparacion r) {
  QMutexLocker l(&candado());
  reparacion() = std::move(r);
}

QString RestauracionEnCurso::NombreBloqueo(const QString& base) {
  // The prefix has 20 characters and the cut hash 32, so the name is 52 long whatever the database
  // is called. Lower-casing, SHA-256 and the cut at 32 must stay equal to the SQL in Revisar, or
  // the two would look at different locks.
  return QStringLiteral("velmora_restaurando_") +
         QString::fromLatin1(QCryptographicHash::hash(base.toLower().toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool RestauracionEnCurso::Revisar(const QSqlDatabase& db, QSqlError* error, const QString& cadenaConexion) {
  QSqlQuery q(db);
  // The same name NombreBloqueo makes, from the database the session is on;
  // and whether a restore's own tables are in it.
  if (!q.exec(QStringLiteral("SELECT CONNECTION_ID(), DATABASE(), IF(DATABASE() IS NULL, NULL, IS_USED_LOCK(CONCAT("
                             "'velmora_restaurando_', LEFT(SHA2(LOWER(DATABASE()), 256), 32)))), IF(DATABASE() IS "
                             "NULL, 0, EXISTS(SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                             "AND TABLE_NAME LIKE 'vr%'))")) ||
      !q.next())
    return true;  // a server that cannot answer this fails at the first statement
  const qint64 id = q.value(0).toLongLong();
  const QString base = q.value(1).toString();
  const QVariant poseedor = q.value(2);
  const bool restos = q.value(3).toInt() != 0;
  auto rechazar = [&](const QString& texto, const QString& codigo) {
    // The code travels as the native error code, which is what EsRechazo compares to tell a
    // refusal from a real connection failure.
    if (error) *error = QSqlError(texto, texto, QSqlError::ConnectionError, codigo);
    return false;
  };
  Reparacion reparar;
  {
    QMutexLocker l(&candado());
    propias().insert(id);
    // Null when the lock is free or the session has no database selected; in the second case
    // restos is false too and the connection passes.
    if (!poseedor.isNull()) {
      // Also lets through the connections a repair opens: the holder is then the session that took
      // the lock further down, and its id went into the set before.
      if (propias().contains(poseedor.toLongLong())) return true;
      l.unlock();
      return rechazar(Texto(base), kCodigoRechazo);
    }
    if (!restos || reparando) return true;
    // Copied under the mutex but called after it is released: the repair's own connections come
    // back into Revisar, and this mutex is not recursive, so calling it here would deadlock.
    reparar = reparacion();
  }
  if (!reparar) return true;
  // Nobody else opens the database while this station puts it right.
  QSqlQuery b(db);
  b.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
  b.addBindValue(NombreBloqueo(base));
  // With a wait of 0 the answer is immediate: if two stations find the leftovers together, one
  // gets 1 and repairs, and the other is refused as during a restore.
  if (!b.exec() || !b.next() || b.value(0).toInt() != 1) return rechazar(Texto(base), kCodigoRechazo);
  reparando = true;
  QSqlDatabase propia = db;
  const Interrumpida estado = reparar(propia, base, cadenaConexion);
  reparando = false;
  QSqlQuery r(db);
  // Named locks belong to a session, so the release runs on the connection that took it, and
  // before the outcome is judged: a refused station does not keep others from trying.
  r.prepare(QStringLiteral("SELECT RELEASE_LOCK(?)"));
  r.addBindValue(NombreBloqueo(base));
  r.exec();
  switch (estado) {
    case Interrumpida::EnCurso: return rechazar(Texto(base), kCodigoRechazo);
    case Interrumpida::SinTerminar: return rechazar(TextoInterrumpida(base), kCodigoInterrumpida);
    case Interrumpida::Ninguna: break;
  }
  return true;
}

bool RestauracionEnCurso::EsSesionPropia(qint64 id) {
  QMutexLocker l(&candado());
  return propias().contains(id);
}

bool RestauracionEnCurso::EsRechazo(const QSqlError& e) {
  return e.nativeErrorCode() == kCodigoRechazo || e.nativeErrorCode() == kCodigoInterrumpida;
}

QString RestauracionEnCurso::TextoInterrumpida(const QString& base) {
  return QStringLiteral("Una restauración de la base de datos %1 se interrumpió antes de terminar y este equipo no "
                        "puede terminarla ni deshacerla. Inicie el programa en el equipo servidor: al conectarse, la "
                        "termina o la deshace. Hasta entonces nadie puede trabajar con esa base de datos.")
      .arg(base);
}

void RestauracionEnCurso::GuardarAviso(const QString& texto) {
  QMutexLocker l(&candado());
  aviso() = texto;
}

QString RestauracionEnCurso::TomarAviso() {
  QMutexLocker l(&candado());
  return std::exchange(aviso(), QString());
}

QString RestauracionEnCurso::Texto(const QString& base) {
  return QStringLiteral("Se está restaurando la base de datos %1 en el servidor. Espere a que termine la "
                        "restauración: después podrá seguir trabajando, con los datos restaurados.")
      .arg(base);
}
