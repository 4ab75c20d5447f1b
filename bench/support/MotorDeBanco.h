#pragma once
// The engines a benchmark runs on: SQLite in a file of a temporary folder,
// and MariaDB on a new database of the private server (BaseMariaDBBench:
// the run's server when VELMORA_MARIADB_PRUEBAS names one, else one started
// for the program and stopped with it).
#include <QDir>
#include <QString>

#include <memory>
#include <vector>

#include "CadenaConexion.h"
#include "clsDB.h"
#include "support_mariadb.h"

enum class MotorBanco : int { SQLite = 0, MariaDB = 1 };

class MotorDeBanco {
 public:
  static const char* Nombre(MotorBanco m) { return m == MotorBanco::SQLite ? "SQLite" : "MariaDB"; }

  // Opens db on a new, empty database of the engine (for SQLite, a file in
  // carpeta). False with the reason in *porque, to skip the engine's run.
  static bool Abrir(MotorBanco motor, const QString& carpeta, clsDB& db, QString* porque) {
    if (motor == MotorBanco::MariaDB) {
      // Each database lives until the program ends, like the benchmark's
      // own connection to it.
      static std::vector<std::unique_ptr<BaseMariaDBBench>> bases;
      bases.push_back(std::make_unique<BaseMariaDBBench>());
      if (!bases.back()->Abrir(db)) {
        *porque = QStringLiteral("MariaDB skipped: ") + bases.back()->motivo();
        return false;
      }
      return true;
    }
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
    c.establecer(QStringLiteral("Data Source"), QDir(carpeta).filePath(QStringLiteral("b.db")));
    db.CadenaDeConexion(c.texto());
    if (!db.AbrirDB(false, true)) {
      *porque = QStringLiteral("SQLite skipped: the database did not open");
      return false;
    }
    return true;
  }
};
