#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/InfoBloqueo.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// The system's named locks: one lock file a name in the runtime folder
// (EntornoVelmora::carpetaEjecucion), held for as long as this object holds
// it. Names beginning with "Global\\" (the marks every user of the machine
// must see) go to the machine's marks folder instead, once the start-up has
// named one (EstablecerCarpetaGlobal). The running programs mark themselves with one each, which is how an
// update finds the programs still running and how a program finds another
// instance of itself. A lock whose holder has gone (crashed, killed) is
// stale: it does not count and the next taker replaces it.
//
// Asking a holder to close is a request file beside its lock; the holder
// looks for it (cierrePedido) and closes in its own way, so nothing is ever
// killed from outside.
class ZEL_VUZAZIR_EXPORT BloqueoSistema {
 public:
  explicit BloqueoSistema(const QString& nombre);
  ~BloqueoSistema();
  BloqueoSistema(const BloqueoSistema&) = delete;
  BloqueoSistema& operator=(const BloqueoSistema&) = delete;

  // Takes the lock, waiting up to esperaMs for a live holder to let it go.
  // False when another live process (or another holder in this one) has it.
  bool tomar(int esperaMs = 0);
  void soltar();
  bool tomado() const;

  const QString& nombre() const { return nombre_; }
  QString ruta() const { return rutaDe(nombre_); }

  // Someone has asked the holder of this lock to close: the request file
  // exists (a holder may watch its path or look now and then).
  bool cierrePedido() const;
  QString rutaPeticionCierre() const { return rutaCierre(nombre_); }

  // The runtime folder, created private to the user when missing.
  static QString carpeta();
  // The folder of the "Global\\" names: the one set, else the runtime
  // folder. Empty sets it back to the runtime folder.
  static void EstablecerCarpetaGlobal(const QString& carpeta);
  static QString carpetaGlobal();
  static bool esNombreGlobal(const QString& nombre);
  // A name reduced to a plain file name: letters, digits, "_", "-" and "."
  // are kept, anything else becomes "_", and it never begins with ".".
  static QString nombreArchivo(const QString& nombre);
  static QString rutaDe(const QString& nombre);

  // The live locks of the folder, by name; this process's own are left out
  // unless asked for.
  static QList<InfoBloqueo> vivos(bool incluirEsteProceso = false);
  // The live holder of one name.
  static std::optional<InfoBloqueo> dueno(const QString& nombre);
  // Leaves a close request for a holder that still holds its lock.
  static bool pedirCierre(const InfoBloqueo& programa);
  // Whether pid is still the process that wrote a lock as `programa` on
  // `equipo` (a reused pid running another executable is not).
  static bool procesoVive(qint64 pid, const QString& programa, const QString& equipo = QString());

 private:
  static QString rutaCierre(const QString& nombre);
  static std::optional<InfoBloqueo> leer(const QString& ruta);

  QString nombre_;
  std::unique_ptr<QLockFile> bloqueo_;
};
