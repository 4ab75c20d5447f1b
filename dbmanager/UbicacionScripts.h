#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// Where the database script files ("schema.cm", "defaults.cm", "updates.cm"...)
// are found: the "db" folder beside the program, else the one of the source
// tree the program was built from (running from the build folder).
class ZEL_DBCNXMANAGER_EXPORT UbicacionScripts {
 public:
  // The folder with a trailing "/"; empty when neither holds "schema.cm".
  static QString Carpeta();
  // Replaces the search (tests, tools); empty goes back to it.
  static void EstablecerCarpeta(const QString& carpeta);
};
