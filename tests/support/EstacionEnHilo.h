#pragma once
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "BaseDePruebas.h"
#include "clsDB.h"

// Other stations of a test: each runs its work on a connection of its own,
// opened before the work and let go after it.

namespace estacion_en_hilo {
// Stations open and let go of their connections one at a time: a driver
// setting up its first connection is not safe to run twice at once.
inline std::mutex& turnoConexiones() {
  static std::mutex m;
  return m;
}
}  // namespace estacion_en_hilo

// How a station gets a connection of its own: opens `conexion` and says
// whether it could (the test's database through BaseDePruebas, or the
// program's own opener under one of its logins).
using AbridorConexion = std::function<bool(QSqlDatabase& conexion)>;

// Runs `trabajo` on this thread, on a connection that `abrir` opens; false,
// with nothing run, when it could not open one.
inline bool EnConexionPropia(const AbridorConexion& abrir, const std::function<void(clsDB&)>& trabajo) {
  QSqlDatabase conexion;
  bool abierta;
  {
    const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
    abierta = abrir(conexion);
  }
  if (abierta) {
    clsDB db;
    db.Conexion(conexion);
    trabajo(db);
    db.Conexion(QSqlDatabase());
  }
  const QString nombre = conexion.connectionName();
  conexion.close();
  conexion = QSqlDatabase();
  if (!nombre.isEmpty()) {
    const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
    QSqlDatabase::removeDatabase(nombre);
  }
  return abierta;
}

// Runs `trabajo` on this thread, on a connection of its own to the test's
// database.
inline void EnConexionPropia(BaseDePruebas& base, const std::function<void(clsDB&)>& trabajo) {
  EnConexionPropia(
      [&base](QSqlDatabase& conexion) {
        conexion = base.abrirOtraConexion();
        return true;
      },
      trabajo);
}

// `cuantas` stations at once, each on a thread of its own running
// `estacion(i)`; returns when all have ended.
inline void EnHilosALaVez(int cuantas, const std::function<void(int)>& estacion) {
  std::vector<std::thread> hilos;
  for (int i = 0; i < cuantas; ++i) hilos.emplace_back(estacion, i);
  for (std::thread& h : hilos) h.join();
}

// `cuantas` stations at once, each on a thread and a connection of its own
// to the test's database, station `i` running `trabajo(i, db)`.
inline void EstacionesALaVez(BaseDePruebas& base, int cuantas, const std::function<void(int, clsDB&)>& trabajo) {
  EnHilosALaVez(cuantas, [&](int i) { EnConexionPropia(base, [&](clsDB& db) { trabajo(i, db); }); });
}

// One station started on a thread of its own while the test's station goes
// on (typically from inside one of its steps), its connection opened on that
// thread, as a connection belongs to the thread that opens it. Waited for by
// Esperar() or, at the latest, when it goes, so that a test that stops early
// still ends the thread.
class EstacionEnHilo {
 public:
  EstacionEnHilo() = default;
  ~EstacionEnHilo() { Esperar(); }
  EstacionEnHilo(const EstacionEnHilo&) = delete;
  EstacionEnHilo& operator=(const EstacionEnHilo&) = delete;

  void Lanzar(BaseDePruebas& base, std::function<void(clsDB&)> trabajo) {
    Esperar();
    hilo_ = std::thread([&base, t = std::move(trabajo)] { EnConexionPropia(base, t); });
  }
  void Esperar() {
    if (hilo_.joinable()) hilo_.join();
  }

 private:
  std::thread hilo_;
};
