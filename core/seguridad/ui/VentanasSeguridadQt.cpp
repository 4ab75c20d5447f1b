/*
 * Runs the login and new-permission dialogs modally and turns the login's outcome into a user
 * name, empty when cancelled.
 */
#include "seguridad/ui/VentanasSeguridadQt.h"

#include <QApplication>
#include <QLineEdit>

#include "cambios/UsuarioActual.h"
#include "seguridad/ui/frmDLGLogin.h"
#include "seguridad/ui/frmNuevoPermiso.h"

QString VentanasSeguridadQt::MostrarLogin(bool soloAutenticar) {
  frmDLGLogin dlg(seguridad_, QApplication::activeWindow());
  dlg.SoloAutenticar(soloAutenticar);
  dlg.exec();
  const bool cancelado = dlg.Cancelar() || dlg.result() != QDialog::Accepted;
  const QString usuario = dlg.txtUserName()->text().trimmed();
  dlg.LimpiarAutenticacionBIO();
  if (cancelado) return QString();
  // Authentication alone returns the name typed in the box; a full login returns the current
  // session user's name.
  return soloAutenticar ? usuario : UsuarioActual::nombre();
}

void VentanasSeguridadQt::MostrarNuevoPermiso(const QString& usuario, qint32 permiso, const QString& modulo) {
  frmNuevoPermiso dlg(seguridad_, QApplication::activeWindow());
  // When PrepararForm returns false the window is not shown at all.
  if (dlg.PrepararForm(usuario, permiso, modulo)) dlg.exec();
}
