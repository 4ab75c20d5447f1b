#pragma once
#include "actualizacion/IActualizadorBaseDeDatos.h"

// The connection manager's update run for the program's start-up and its
// update engine: every database of the connection list brought up to the
// shipped scripts and, given an installer, the installer published.
class ActualizadorConexiones : public IActualizadorBaseDeDatos {
 public:
  bool ActualizarDB(const QString& archivo, const VersionPrograma& version) override;
};
