#pragma once
// The customer benchmarks' bases are made from the shipped scripts; a
// failed step ends the program, as a half-made base measures nothing.
#include <cstdio>
#include <cstdlib>

#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"
#include "clsDB.h"

inline void abortarBanco(const char* paso, clsDB& db) {
  std::fprintf(stderr, "customers bench: %s failed: %s\n", paso, qPrintable(db.UltimoError().text()));
  std::abort();
}

inline void crearEsquemaBanco(clsDB& db) {
  EjecutorAccionesSQL e(db.Conexion(), UbicacionScripts::Carpeta());
  e.DatabaseEstaCreadaYEnBlanco = true;
  e.Desatendido = true;
  if (db.SintaxisSQL() == esSQL_MySQL) e.NombreDB = db.Conexion().databaseName();
  QString descripcion;
  if (!e.CrearBaseDeDatos(descripcion)) abortarBanco("the schema scripts", db);
}

