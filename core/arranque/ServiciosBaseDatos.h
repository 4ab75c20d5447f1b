#pragma once
#include <memory>

class clsDB;
class clsEstacionDeTrabajo;
class clsFTS;
class clsOpcionManager;
class clsZelDBCnxManager;
class clsZelVuzazir;

// The database part of the program's start-up, in the order the rest of the
// program relies on: the option store before the database object; the
// connection taken from the connection manager (which creates the embedded
// database on a fresh machine); then full text, the workstation and the
// database's identity; last the calendar. Released in the reverse order.
class ServiciosBaseDatos {
 public:
  explicit ServiciosBaseDatos(clsZelVuzazir& zel);
  ~ServiciosBaseDatos();
  ServiciosBaseDatos(const ServiciosBaseDatos&) = delete;
  ServiciosBaseDatos& operator=(const ServiciosBaseDatos&) = delete;

  // False when the program cannot go on (no connection, no identity, a
  // calendar that could not be filled); the user has been told why.
  bool Iniciar();

  clsOpcionManager& opciones() { return *opciones_; }
  clsDB& db() { return *db_; }
  clsEstacionDeTrabajo* estacion() { return estacion_.get(); }
  clsFTS* fts() { return fts_.get(); }

 private:
  clsZelVuzazir& zel_;
  std::unique_ptr<clsOpcionManager> opciones_;
  std::unique_ptr<clsZelDBCnxManager> conexiones_;
  std::unique_ptr<clsDB> db_;
  std::unique_ptr<clsFTS> fts_;
  std::unique_ptr<clsEstacionDeTrabajo> estacion_;
};
