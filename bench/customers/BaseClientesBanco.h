/*
 * Each base is made whole in its constructor: open the engine, run the schema scripts, then call
 * the caller's fill function, which needs their tables. A failed SQLite opening or script run
 * aborts the process, but a MariaDB base can be left unopened, so callers must check abierta
 * before using its db.
 */
#pragma once
// A customer base for the benchmarks, made from the shipped scripts on
// SQLite (a file of a temporary folder) and on MariaDB (unless
// VELMORA_BENCH_SIN_MARIADB is set); the caller fills it.
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "support_mariadb.h"

inline void abortarBanco(const char* paso, clsDB& db) {
  std::fprintf(stderr, "customers bench: %s failed: %s\n", paso, qPrintable(db.UltimoError().text()));
  std::abort();
}

inline void crearEsquemaBanco(clsDB& db) {
  EjecutorAccionesSQL e(db.Conexion(), UbicacionScripts::Carpeta());
  e.DatabaseEstaCreadaYEnBlanco = true;
  e.Desatendido = true;
  // The name is taken from the live connection, so db must already be open.
  if (db.SintaxisSQL() == esSQL_MySQL) e.NombreDB = db.Conexion().databaseName();
  QString descripcion;
  if (!e.CrearBaseDeDatos(descripcion)) abortarBanco("the schema scripts", db);
}

struct BaseClientesSQLite {
  QTemporaryDir dir;
  clsDB db;
  template <class Llenar>
  explicit BaseClientesSQLite(Llenar llenar) {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    if (!db.AbrirDB(false, true)) abortarBanco("opening SQLite", db);
    // Set before the scripts run, so creating and filling the tables also skip the disk flushes.
    db.EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    crearEsquemaBanco(db);
    llenar(db);
  }
};

struct BaseClientesMariaDB {
  BaseMariaDBBench servidor;
  clsDB db;
  bool abierta = false;
  template <class Llenar>
  explicit BaseClientesMariaDB(Llenar llenar) {
    if (std::getenv("VELMORA_BENCH_SIN_MARIADB")) return;
    abierta = servidor.Abrir(db);
    if (!abierta) return;
    crearEsquemaBanco(db);
    llenar(db);
  }
  // Runs before the members are destroyed, so db lets go of its connection while servidor still
  // exists.
  ~BaseClientesMariaDB() { db.Conexion(QSqlDatabase()); }
};
