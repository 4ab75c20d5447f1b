/*
 * Points a benchmark's database object at a new MariaDB database on the tests' shared server, or
 * keeps in motivo_ the reason it could not. The database belongs to base_, so this object should
 * outlive the use of the connection it hands over. Built without the tests' support, Abrir returns
 * false and the socket and user are empty.
 */
#include "support_mariadb.h"

#include "clsDB.h"

#ifdef VELMORA_BENCH_CON_SERVIDOR
#include "BaseDePruebas.h"
#include "ServidorMariaDB.h"
#endif

BaseMariaDBBench::BaseMariaDBBench() = default;

BaseMariaDBBench::~BaseMariaDBBench() = default;

bool BaseMariaDBBench::Abrir(clsDB& db) {
#ifdef VELMORA_BENCH_CON_SERVIDOR
  // Asked before iniciar(), so a run with MariaDB turned off does not start a server.
  if (MariaDBDesactivada()) {
    motivo_ = QStringLiteral("MariaDB turned off for this run (VELMORA_SIN_MARIADB=1)");
    return false;
  }
  if (!ServidorMariaDB::compartido().iniciar()) {
    motivo_ = QStringLiteral("no MariaDB server to run on: ") + ServidorMariaDB::compartido().error();
    return false;
  }
  base_ = std::make_unique<BaseDePruebas>(MotorPrueba::MariaDB);
  if (!base_->abrir()) {
    motivo_ = QStringLiteral("the MariaDB database could not be made: ") + base_->error();
    return false;
  }
  db.Conexion(base_->db());
  return true;
#else
  (void)db;
  motivo_ = QStringLiteral("the private MariaDB server comes with the tests' support (VELMORA_BUILD_TESTS=ON)");
  return false;
#endif
}

QString BaseMariaDBBench::Socket() const {
#ifdef VELMORA_BENCH_CON_SERVIDOR
  if (base_) return ServidorMariaDB::compartido().socket();
#endif
  return QString();
}

QString BaseMariaDBBench::Usuario() const {
#ifdef VELMORA_BENCH_CON_SERVIDOR
  if (base_) return ServidorMariaDB::compartido().usuario();
#endif
  return QString();
}
