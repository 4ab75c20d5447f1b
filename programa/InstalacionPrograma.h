#pragma once
#include <QString>

#include <memory>

#include "actualizacion/VersionPrograma.h"
#include "aplicacion/EntradaPrograma.h"
#include "aplicacion/FabricasServiciosArranque.h"

class EjecutorModosLote;
class FiltroCunaTeclado;
class frmMain;
class QApplication;

// The program put together: every floor's services, cards, windows, hooks
// and batch modes, installed in their fixed order. The program's entry makes
// one for its whole run, and so do the checks of the assembled program:
// there is no other list of what the program installs.
class InstalacionPrograma {
 public:
  // `producto` is the program's name as the settings and the shell mode
  // know it.
  InstalacionPrograma(QApplication& app, EjecutorModosLote& lotes, const VersionPrograma& version,
                      const QString& producto);
  // Everything installed is withdrawn while the objects it may refer to
  // still exist.
  ~InstalacionPrograma();
  InstalacionPrograma(const InstalacionPrograma&) = delete;
  InstalacionPrograma& operator=(const InstalacionPrograma&) = delete;

  // What the application object creates when it opens a session. A batch
  // mode or the fiscal queue shows no module windows.
  static FabricasServiciosArranque Fabricas(const QString& producto);
  // The entry's hooks: the start screen of the user's group, and the main
  // window of the session, made into `ventana` (the caller's, released
  // before the application object goes).
  static EntradaPrograma::Ganchos Ganchos(std::unique_ptr<frmMain>& ventana);

 private:
  QApplication& app_;
  std::unique_ptr<FiltroCunaTeclado> filtroCuna_;
};
