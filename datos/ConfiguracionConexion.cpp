/*
 * Supplies the settings of a connection by driver name: options to apply before it opens, and
 * statements that preparar runs once it is open. A driver that is neither SQLite nor MySQL/MariaDB
 * gets none, and preparar then succeeds without running anything. The server wait is shared by the
 * whole process and read when the statements are built.
 */
#include "ConfiguracionConexion.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>

namespace {
bool esMySQL(const QString& driver) {
  return driver == QLatin1String("QMYSQL") || driver == QLatin1String("QMARIADB");
}
std::atomic<int> g_esperaBloqueoServidor{ConfiguracionConexion::kEsperaBloqueoServidorSegundos};
}  // namespace

int ConfiguracionConexion::EsperaBloqueoServidor() { return g_esperaBloqueoServidor.load(); }

void ConfiguracionConexion::EstablecerEsperaBloqueoServidor(int segundos) {
  g_esperaBloqueoServidor = std::max(1, segundos);
}

QString ConfiguracionConexion::opcionesConexion(const QString& driver, const QString& socketUnix) {
  if (driver == QLatin1String("QSQLITE")) return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaBloqueoMs);
  if (esMySQL(driver)) {
    // Matched rather than changed rows, as the "update, else insert" and the
    // concurrency checks count them.
    QString o = QStringLiteral("CLIENT_FOUND_ROWS=1");
    // Options are separated by ";", so the socket /tmp/s gives
    // UNIX_SOCKET=/tmp/s;CLIENT_FOUND_ROWS=1.
    if (!socketUnix.isEmpty()) o = QStringLiteral("UNIX_SOCKET=") + socketUnix + u';' + o;
    return o;
  }
  return {};
}

QStringList ConfiguracionConexion::sentenciasIniciales(const QString& driver) {
  if (driver == QLatin1String("QSQLITE"))
    return {QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA busy_timeout = %1").arg(kEsperaBloqueoMs)};
  // The single arg call fills both %1 places, so a wait of 10 sets both timeouts to 10.
  if (esMySQL(driver))
    return {QStringLiteral("SET SESSION sql_mode = "
                           "'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'"),
            QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci"),
            QStringLiteral("SET SESSION lock_wait_timeout = %1, innodb_lock_wait_timeout = %1")
                .arg(EsperaBloqueoServidor())};
  return {};
}

bool ConfiguracionConexion::preparar(QSqlDatabase& db, QString* error) {
  for (const QString& sql : sentenciasIniciales(db.driverName())) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
      // Statements that ran before the failing one stay in effect, and the connection is left open
      // for the caller to deal with.
      if (error) *error = sql + QStringLiteral(": ") + q.lastError().text();
      return false;
    }
  }
  return true;
}
