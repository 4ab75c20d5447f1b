#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// What the connection wizard asks of the target database before it saves a
// connection: that it can be opened and is one of this system's, and, when
// the person chose a backup, that the backup is restored into it. Each
// failure is told to the person where it happens; the wizard then stays on
// its page.
//
// This default runs the connection checks (server version, table-name
// setting, collation, schema, database version, clock, administrator
// logins) and says that restoring is not available; the backup manager's
// restore replaces it through the service registry.
class ZEL_DBCNXMANAGER_EXPORT IValidadorConexion {
 public:
  virtual ~IValidadorConexion();

  // cadena opens the database (its catalogue already in it).
  virtual bool ValidarConexion(const QString& cadena, const QString& catalogo);
  // Restores archivo into the database cadena opens.
  virtual bool RestaurarRespaldo(const QString& archivo, const QString& cadena);
};
