#include "RestauracionEnCurso.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {
const QString kCodigoRechazo = QStringLiteral("VELMORA_RESTAURANDO");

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
}  // namespace

QString RestauracionEnCurso::NombreBloqueo(const QString& base) {
  return QStringLiteral("velmora_restaurando_") +
         QString::fromLatin1(QCryptographicHash::hash(base.toLower().toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool RestauracionEnCurso::Revisar(const QSqlDatabase& db, QSqlError* error) {
  QSqlQuery q(db);
  // The same name NombreBloqueo makes, from the database the session is on.
  if (!q.exec(QStringLiteral("SELECT CONNECTION_ID(), DATABASE(), IF(DATABASE() IS NULL, NULL, IS_USED_LOCK(CONCAT("
                             "'velmora_restaurando_', LEFT(SHA2(LOWER(DATABASE()), 256), 32))))")) ||
      !q.next())
    return true;  // a server that cannot answer this fails at the first statement
  const qint64 id = q.value(0).toLongLong();
  const QString base = q.value(1).toString();
  const QVariant poseedor = q.value(2);
  QMutexLocker l(&candado());
  propias().insert(id);
  if (poseedor.isNull() || propias().contains(poseedor.toLongLong())) return true;
  if (error) *error = QSqlError(Texto(base), Texto(base), QSqlError::ConnectionError, kCodigoRechazo);
  return false;
}

bool RestauracionEnCurso::EsSesionPropia(qint64 id) {
  QMutexLocker l(&candado());
  return propias().contains(id);
}

bool RestauracionEnCurso::EsRechazo(const QSqlError& e) { return e.nativeErrorCode() == kCodigoRechazo; }

QString RestauracionEnCurso::Texto(const QString& base) {
  return QStringLiteral("Se está restaurando la base de datos %1 en el servidor. Espere a que termine la "
                        "restauración: después podrá seguir trabajando, con los datos restaurados.")
      .arg(base);
}
