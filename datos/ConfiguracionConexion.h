#pragma once
#include "VelmoraDatosExport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// How every connection of the program is set up, in one place for the
// database object and the tests: SQLite with foreign keys, WAL and a busy
// timeout; MariaDB reporting matched rows (CLIENT_FOUND_ROWS), with a
// sql_mode that keeps back-slash escapes (the escaping Strg writes) and
// utf8mb4 with a case-insensitive collation.
class VELMORA_DATOS_EXPORT ConfiguracionConexion {
 public:
  static constexpr int kEsperaBloqueoMs = 5000;

  // Connect options for QSqlDatabase::setConnectOptions; for MariaDB the
  // socket, when given, is added.
  static QString opcionesConexion(const QString& driver, const QString& socketUnix = {});
  // Statements run right after opening.
  static QStringList sentenciasIniciales(const QString& driver);
  // Runs them; false and *error at the first that fails.
  static bool preparar(QSqlDatabase& db, QString* error = nullptr);
};
