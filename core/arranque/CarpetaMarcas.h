#pragma once
#include <QString>

#include <sys/types.h>

// The folders that hold the presence marks of the running programs. A mark
// is only worth something when nobody else can plant or remove it.
//
// The marks of this user's session live in the user's runtime folder, which
// must be this user's own and closed to writing by anyone else; otherwise
// another user could fake "already running" (and stop a queue server or the
// maintenance run) or hide a running copy.
//
// The "Global\" marks, which every user of the machine must see (an update
// waits for the programs of every account), live in the machine's folder
// /run/velmora, made at boot by the shipped tmpfiles.d entry: owner root,
// group velmora, mode 2770. Only that form is accepted: anything else (a
// link, another owner or group, other rights) is not used, and neither is
// the folder for a user outside the group. The runtime folder then holds
// those marks too, as it does where the program is not installed.
class CarpetaMarcas {
 public:
  static const QString kCarpetaMaquina;  // "/run/velmora"
  static const QString kGrupo;           // "velmora"

  // Creates the runtime folder when missing (private to the user) and
  // checks it. False with the reason in `error` when it may not be used.
  static bool preparar(QString* error = nullptr);

  // Checks a folder without creating it: it must be a real folder (not a
  // link), owned by the effective user, and neither group nor others may
  // write in it. `motivo` gets the full message when it is refused.
  static bool esSegura(const QString& ruta, QString* motivo = nullptr);

  // The machine folder's one accepted form: a real folder owned by `dueno`
  // and `grupo`, mode exactly 2770.
  static bool esCarpetaMaquina(const QString& ruta, uid_t dueno, gid_t grupo, QString* motivo = nullptr);

  // Where the "Global\" marks go now: the machine folder when it exists in
  // its accepted form and this user may work in it, else the runtime
  // folder. `aviso` gets the message when a machine folder exists but is
  // refused.
  static QString carpetaGlobal(QString* aviso = nullptr);

  // Points the machine folder, and the owner and group it must have, at a
  // folder of the caller's (the tests' own); an empty path goes back to
  // /run/velmora, root and the velmora group.
  static void EstablecerCarpetaMaquina(const QString& ruta, uid_t dueno, gid_t grupo);
};
