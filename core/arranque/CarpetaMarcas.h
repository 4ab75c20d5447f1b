#pragma once
#include <QString>

// The folder that holds the presence marks of the running programs. A mark
// is only worth something when nobody else can plant or remove it, so the
// folder must be this user's own and closed to writing by anyone else;
// otherwise another user could fake "already running" (and stop a queue
// server or the maintenance run) or hide a running copy.
class CarpetaMarcas {
 public:
  // Creates the runtime folder when missing (private to the user) and
  // checks it. False with the reason in `error` when it may not be used.
  static bool preparar(QString* error = nullptr);

  // Checks a folder without creating it: it must be a real folder (not a
  // link), owned by the effective user, and neither group nor others may
  // write in it. `motivo` gets the full message when it is refused.
  static bool esSegura(const QString& ruta, QString* motivo = nullptr);
};
