#pragma once
// A customer base on the private MariaDB server (unless
// VELMORA_BENCH_SIN_MARIADB is set), made from the shipped scripts and
// filled by the caller.
#include <cstdlib>

#include "EsquemaClientesBanco.h"
#include "support_mariadb.h"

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
  ~BaseClientesMariaDB() { db.Conexion(QSqlDatabase()); }
};
