#pragma once
// The engines a benchmark runs on: SQLite in a file of a temporary folder,
// and MariaDB on the private server of the test support (the run's server
// when VELMORA_MARIADB_PRUEBAS names one, else one started for the program
// and stopped with it). Header-only; the benchmarks that link the test
// support are built with VELMORA_BANCO_MARIADB.
#include <QDir>
#include <QString>

#include "CadenaConexion.h"
#include "clsDB.h"

#if VELMORA_BANCO_MARIADB
#include "ServidorMariaDB.h"
#endif

enum class MotorBanco : int { SQLite = 0, MariaDB = 1 };

class MotorDeBanco {
 public:
  static const char* Nombre(MotorBanco m) { return m == MotorBanco::SQLite ? "SQLite" : "MariaDB"; }

  // Opens db on a new, empty database of the engine (for SQLite, a file in
  // carpeta). False with the reason in *porque, to skip the engine's run.
  static bool Abrir(MotorBanco motor, const QString& carpeta, clsDB& db, QString* porque) {
    CadenaConexion c;
    if (motor == MotorBanco::SQLite) {
      c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
      c.establecer(QStringLiteral("Data Source"), QDir(carpeta).filePath(QStringLiteral("b.db")));
    } else {
#if VELMORA_BANCO_MARIADB
      ServidorMariaDB& servidor = ServidorMariaDB::compartido();
      QString error;
      const QString base = servidor.crearBaseDeDatos(&error);
      if (base.isEmpty()) {
        *porque = QStringLiteral("MariaDB skipped: ") + (error.isEmpty() ? servidor.error() : error);
        return false;
      }
      c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
      c.establecer(QStringLiteral("Socket"), servidor.socket());
      c.establecer(QStringLiteral("User ID"), servidor.usuario());
      c.establecer(QStringLiteral("Database"), base);
#else
      *porque = QStringLiteral("MariaDB skipped: built without the test support (VELMORA_BUILD_TESTS=OFF)");
      return false;
#endif
    }
    db.CadenaDeConexion(c.texto());
    if (!db.AbrirDB(false, true)) {
      *porque = QStringLiteral("%1 skipped: the database did not open").arg(QLatin1String(Nombre(motor)));
      return false;
    }
    return true;
  }
};
