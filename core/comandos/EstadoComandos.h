#pragma once

#include <QString>

// Process-wide switches of the main window that other parts read:
// - ModoListado: list-mode commands open the browse list of their card
//   instead of the card (the status-bar pane "FICHA"/"LISTADO" switches it;
//   it outlives logins).
// - TeclaControl: the Control-key latch that libraries read through the
//   application object (ttControl).
// - ModoActivacionPermisos: the permission-activation mode. Only the
//   security page switches it on; the permission check reads it; the main
//   window ends it after the next ribbon command. While it lasts it
//   remembers the offers the user declined, so that a window that checks
//   the same right again (each new sale of a selling window does) does not
//   offer it again; switching the mode on or off forgets them.
// All of them live on the user-interface thread and start False.
class EstadoComandos {
 public:
  static bool ModoListado();
  static void establecerModoListado(bool valor);
  static bool TeclaControl();
  static void establecerTeclaControl(bool valor);
  static bool ModoActivacionPermisos();
  static void establecerModoActivacionPermisos(bool valor);
  static bool OfertaDeclinadaEnActivacion(const QString& clave);
  static void RecordarOfertaDeclinada(const QString& clave);
};
