#pragma once
#include <QString>

class clsOpcionManager;

// A database backup or restore asked for from the database page runs at the
// next start of the program, before the database is in use. The request is
// kept, enciphered, in system option 58: its first character "1" grants the
// backup, the second "1" the restore.
class AtencionRespaldoPendiente {
 public:
  // Serves the pending request with the connection manager's backup window
  // and clears the request (options 58 and 59). An empty or undecipherable
  // request is left as it is. True when the window was shown.
  static bool Atender(clsOpcionManager& opciones, const QString& compania, const QString& producto);
};
