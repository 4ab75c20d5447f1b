#pragma once
// A fresh database on the private MariaDB server for a benchmark that
// measures the same work on both engines: the run's server when
// VELMORA_MARIADB_PRUEBAS names a live one, otherwise one started for the
// benchmark alone (and stopped when it ends).
#include <QString>

#include <memory>

class clsDB;
class BaseDePruebas;

class BaseMariaDBBench {
 public:
  BaseMariaDBBench();
  ~BaseMariaDBBench();
  BaseMariaDBBench(const BaseMariaDBBench&) = delete;
  BaseMariaDBBench& operator=(const BaseMariaDBBench&) = delete;

  // Opens db on a new empty database; false and motivo() when there is no
  // server to run on (no server program installed, or it did not start).
  bool Abrir(clsDB& db);
  const QString& motivo() const { return motivo_; }

  // For work that reaches the database from outside the program (the
  // server's own client tools): the server's socket and the login the
  // database belongs to; empty while Abrir() has found no server.
  QString Socket() const;
  QString Usuario() const;

 private:
  std::unique_ptr<BaseDePruebas> base_;
  QString motivo_;
};
