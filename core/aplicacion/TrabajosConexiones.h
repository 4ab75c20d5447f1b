#pragma once

#include "actualizacion/VersionPrograma.h"

class EjecutorModosLote;

// The command-line jobs that the connection manager does: a command file
// (automatic backup), "/actualizardb" and the database maintenance with
// ("/mantenimientodb") and without ("/mantenimientodb2") its window.
class TrabajosConexiones {
 public:
  static void Registrar(EjecutorModosLote& ejecutor, const VersionPrograma& version);
};
