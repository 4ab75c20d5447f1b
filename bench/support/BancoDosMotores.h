#pragma once
// A benchmark program that measures the same work on both engines: one
// SQLite file (the disk's flush off) and one MariaDB database on the private
// server when there is one, each made from the shipped scripts and filled
// once by the program's own function; every measure is registered on both
// as "<name>/SQLite" and "<name>/MariaDB".
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "support_mariadb.h"

class BancoDosMotores {
 public:
  using Llenar = void (*)(clsDB&);
  using Medida = void (*)(benchmark::State&, clsDB*);
  // Settings of one registration; mariadb tells which engine it is for.
  using Ajustes = std::function<void(benchmark::internal::Benchmark*, bool mariadb)>;

  BancoDosMotores(const char* programa, Llenar llenar) {
    programa_ = programa;
    sqlite_.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir_.filePath(QStringLiteral("b.db")));
    if (!sqlite_.AbrirDB(false, true)) Abortar("opening SQLite", sqlite_);
    sqlite_.EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    CrearEsquema(sqlite_);
    llenar(sqlite_);
    hayMariaDB_ = servidor_.Abrir(mariadb_);
    if (hayMariaDB_) {
      CrearEsquema(mariadb_);
      llenar(mariadb_);
    } else {
      std::fprintf(stderr, "%s: MariaDB skipped: %s\n", programa_, qPrintable(servidor_.motivo()));
    }
  }
  ~BancoDosMotores() { mariadb_.Conexion(QSqlDatabase()); }
  BancoDosMotores(const BancoDosMotores&) = delete;
  BancoDosMotores& operator=(const BancoDosMotores&) = delete;

  // Measures are run engine by engine, every SQLite one first, so that one
  // engine's work does not cool the other's caches between its measures.
  void Registrar(const std::string& nombre, Medida medida, benchmark::TimeUnit unidad, const Ajustes& ajustes = {}) {
    medidas_.push_back({nombre, medida, unidad, ajustes});
  }

  // Registers what was given, then runs the benchmarks the command line
  // selects.
  void Correr() {
    for (const Registro& r : medidas_) registrar(r, false);
    if (hayMariaDB_)
      for (const Registro& r : medidas_) registrar(r, true);
    benchmark::RunSpecifiedBenchmarks();
  }

  // A failed step of the filling or of a measure ends the program: a figure
  // over a half-filled base would mislead.
  [[noreturn]] static void Abortar(const char* paso, clsDB& db) {
    std::fprintf(stderr, "%s: %s failed: %s\n", programa_, paso, qPrintable(db.UltimoError().text()));
    std::abort();
  }

  // Fills a table with multi-row inserts of `bloque` rows a statement:
  // the header ("INSERT INTO T (a, b) VALUES"), one row's placeholders
  // ("(?, ?)") and the values of row i. A failed block ends the program.
  static void InsertarEnBloques(clsDB &db, const QString &cabecera,
                                const QString &fila, int filas,
                                const std::function<QVariantList(int)> &valores,
                                int bloque = 100) {
    for (int desde = 0; desde < filas; desde += bloque) {
      const int n = std::min(bloque, filas - desde);
      QString sql = cabecera;
      QVariantList v;
      for (int i = 0; i < n; ++i) {
        sql += (i ? QStringLiteral(", ") : QStringLiteral(" ")) + fila;
        v += valores(desde + i);
      }
      if (!db.EjecutarSQLParam(sql, nullptr, v))
        Abortar("filling the base", db);
    }
  }

  // The shipped schema on an empty database, as the installation makes it.
  static void CrearEsquema(clsDB& db) {
    EjecutorAccionesSQL e(db.Conexion(), UbicacionScripts::Carpeta());
    e.DatabaseEstaCreadaYEnBlanco = true;
    e.Desatendido = true;
    if (db.SintaxisSQL() == esSQL_MySQL) e.NombreDB = db.Conexion().databaseName();
    QString descripcion;
    if (!e.CrearBaseDeDatos(descripcion)) Abortar("the schema scripts", db);
  }

 private:

  struct Registro {
    std::string nombre;
    Medida medida;
    benchmark::TimeUnit unidad;
    Ajustes ajustes;
  };

  void registrar(const Registro& r, bool mariadb) {
    auto* b = benchmark::RegisterBenchmark((r.nombre + (mariadb ? "/MariaDB" : "/SQLite")).c_str(), r.medida,
                                           mariadb ? &mariadb_ : &sqlite_)
                  ->Unit(r.unidad);
    if (r.ajustes) r.ajustes(b, mariadb);
  }

  static inline const char* programa_ = "bench";
  std::vector<Registro> medidas_;
  QTemporaryDir dir_;
  clsDB sqlite_;
  BaseMariaDBBench servidor_;
  clsDB mariadb_;
  bool hayMariaDB_ = false;
};
