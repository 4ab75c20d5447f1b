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
  return soloAutenticar ? usuario : UsuarioActual::nombre();
}

bool VentanasSeguridadQt::PedirClaveNuevoPermiso(const QString& texto, QString& clave) {
  frmNuevoPermiso dlg(QApplication::activeWindow());
  dlg.EstablecerTexto(texto);
  if (dlg.exec() != QDialog::Accepted) return false;
  clave = dlg.Clave();
  return !clave.isEmpty();
}
