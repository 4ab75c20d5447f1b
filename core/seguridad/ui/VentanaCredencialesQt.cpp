/*
 * Runs the credentials dialog from setup to close within one call; the dialog lives on the stack,
 * so it is destroyed on return.
 */
#include "seguridad/ui/VentanaCredencialesQt.h"

#include <QApplication>

#include "seguridad/EdicionCredenciales.h"
#include "seguridad/ui/frmCredencialesUsuario.h"

void VentanaCredencialesQt::EditarCredencialesUsuario(QWidget* propietario, const QString& usuario,
                                                      bool requiereAnterior, bool permitirTarjetaHuella,
                                                      bool permitirPIN) {
  frmCredencialesUsuario w(seguridad_, propietario ? propietario : QApplication::activeWindow());
  w.RequiereAnterior(requiereAnterior);
  if (!permitirTarjetaHuella) {
    w.EstablecerPermitir(EdicionCredenciales::kHuellas, false);
    w.EstablecerPermitir(EdicionCredenciales::kTarjetas, false);
  }
  if (!permitirPIN) w.EstablecerPermitir(EdicionCredenciales::kPin, false);
  // A local copy, because EstablecerUsuario takes a modifiable reference.
  QString codigo = usuario.trimmed().toUpper();
  w.EstablecerUsuario(codigo);
  // Must follow the EstablecerPermitir calls, since it shows or hides frames by those flags.
  w.RepintarCuadros();
  w.exec();
}
