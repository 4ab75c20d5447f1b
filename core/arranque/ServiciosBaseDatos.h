#pragma once
#include <memory>

class IFuenteConexion;
class clsDB;
class clsEstacionDeTrabajo;
class clsFTS;
class clsOpcionManager;
class clsZelDBCnxManager;
class clsZelVuzazir;

// The database part of the program's start-up: the option store, the
// primary database object on the connection the connection manager gives
// (it creates the embedded database on a fresh machine), full text, the
// workstation, the database's identity and the calendar.
//
// Iniciar runs the whole part in the order the rest of the program relies
// on. The application's start-up runs the steps one by one instead, because
// other services take their places in between; each step has its release,
// and whatever is still held when the object goes is released in the
// reverse order of creation.
class ServiciosBaseDatos {
 public:
  // `fuente` (not owned) replaces the connection manager as the source of
  // the connection; nullptr uses the connection manager.
  explicit ServiciosBaseDatos(clsZelVuzazir& zel, IFuenteConexion* fuente = nullptr);
  ~ServiciosBaseDatos();
  ServiciosBaseDatos(const ServiciosBaseDatos&) = delete;
  ServiciosBaseDatos& operator=(const ServiciosBaseDatos&) = delete;

  // False when the program cannot go on (no connection, no identity, a
  // calendar that could not be filled); the user has been told why.
  bool Iniciar();

  // --- The steps.
  // The option store (it imports "Reg.dat" on a first run).
  void CrearOpciones();
  void LiberarOpciones();
  // The primary database object, not yet connected.
  void CrearDB();
  // Opens the primary connection; with `avisar` the failures are shown.
  bool AbrirDB(bool avisar);
  // The database object and the connection manager behind it.
  void LiberarDB();
  // Full text, asked once whether it is set up.
  void CrearFTS();
  void LiberarFTS();
  void CrearEstacion();
  void LiberarEstacion();
  // The database's identity row; false stops the program.
  bool AsegurarInstancia();
  // Fills the calendar when needed; false (the user has been told to
  // restart) when it is not ready.
  bool PrepararCalendario();

  bool hayOpciones() const { return opciones_ != nullptr; }
  bool hayDB() const { return db_ != nullptr; }
  clsOpcionManager& opciones() { return *opciones_; }
  clsDB& db() { return *db_; }
  clsEstacionDeTrabajo* estacion() { return estacion_.get(); }
  clsFTS* fts() { return fts_.get(); }

 private:
  clsZelVuzazir& zel_;
  IFuenteConexion* fuente_;
  std::unique_ptr<clsOpcionManager> opciones_;
  std::unique_ptr<clsZelDBCnxManager> conexiones_;
  std::unique_ptr<clsDB> db_;
  std::unique_ptr<clsFTS> fts_;
  std::unique_ptr<clsEstacionDeTrabajo> estacion_;
};
