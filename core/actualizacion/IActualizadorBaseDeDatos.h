#pragma once
#include <QString>

#include <memory>

#include "actualizacion/VersionPrograma.h"

// The connection manager's database update run (its "ActualizarDB"): runs
// an update script, or publishes a downloaded installer, in every database
// of the installation, and empties "ActualizadorSQLPendiente" when it
// reached them all. Until the connection manager installs its own, the run
// says it is not available and reports false, so a pending update keeps
// start-up stopped instead of being taken as done.
class IActualizadorBaseDeDatos {
 public:
  virtual ~IActualizadorBaseDeDatos();
  virtual bool ActualizarDB(const QString& archivo, const VersionPrograma& version) = 0;

  static std::unique_ptr<IActualizadorBaseDeDatos> NoDisponible();
};
