#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// Where this installation keeps its state on disk. The environment variable
// VELMORA_HOME moves everything below one folder (tests point it at a fresh
// temporary folder); without it the usual machine and XDG folders are used.
// Folders are returned with "/" separators and no trailing slash; none is
// created until asegurarCarpeta is called.
class ZEL_VUZAZIR_EXPORT EntornoVelmora {
 public:
  // VELMORA_HOME, or empty when not set.
  static QString home();

  // Settings of the whole machine (the HKEY_LOCAL_MACHINE store and the other
  // machine-wide roots): $VELMORA_HOME/machine, else /var/lib/velmora when it
  // can be written, else a folder in the user's data folder.
  static QString carpetaMaquina();

  // The user's own settings (HKEY_CURRENT_USER): $VELMORA_HOME/user, else the
  // XDG config folder + "/Velmora Systems".
  static QString carpetaConfigUsuario();

  // Data folder common to every user: $VELMORA_HOME/data, else
  // /var/lib/velmora/data when writable, else the user's data folder.
  static QString carpetaDatosComun();

  // The user's own data folder: $VELMORA_HOME/userdata, else the XDG data
  // folder + "/Velmora Systems/Velmora".
  static QString carpetaDatosUsuario();

  // The user's documents: $VELMORA_HOME/documents, else the XDG documents folder.
  static QString carpetaDocumentos();

  // Temporary files: $VELMORA_HOME/tmp, else the system's temporary folder.
  static QString carpetaTemporal();

  // Lock files of the running programs of this user: $VELMORA_HOME/run, else
  // $XDG_RUNTIME_DIR/velmora, else <temp>/velmora-<uid>.
  static QString carpetaEjecucion();

  // Folder of the running program (its companions and plugins sit beside it).
  static QString carpetaPrograma();

  // Creates the folder and its parents; true when it exists afterwards.
  static bool asegurarCarpeta(const QString& ruta);
};
