#pragma once
#include "VelmoraDatosExport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// How every connection of the program is set up, in one place for the
// database object and the tests: SQLite with foreign keys, WAL and a busy
// timeout; MariaDB reporting matched rows (CLIENT_FOUND_ROWS), with a
// sql_mode that keeps back-slash escapes (the escaping Strg writes),
// utf8mb4 with a case-insensitive collation, and a bounded wait for the
// locks of other sessions.
class VELMORA_DATOS_EXPORT ConfiguracionConexion {
 public:
  static constexpr int kEsperaBloqueoMs = 5000;
  // How long a server session waits for a table or a row another session
  // holds (lock_wait_timeout and innodb_lock_wait_timeout) before its
  // statement is refused. The server's own defaults are a day for a table
  // and fifty seconds for a row: a station waited that long, frozen, for
  // another program's LOCK TABLES or a long transaction.
  static constexpr int kEsperaBloqueoServidorSegundos = 10;

  // The wait set on every server session opened from now on; the tests
  // shorten it. Never below one second.
  static int EsperaBloqueoServidor();
  static void EstablecerEsperaBloqueoServidor(int segundos);

  // Connect options for QSqlDatabase::setConnectOptions; for MariaDB the
  // socket, when given, is added.
  static QString opcionesConexion(const QString& driver, const QString& socketUnix = {});
  // Statements run right after opening.
  static QStringList sentenciasIniciales(const QString& driver);
  // Runs them; false and *error at the first that fails.
  static bool preparar(QSqlDatabase& db, QString* error = nullptr);
};
