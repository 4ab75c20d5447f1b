/*
 * Opens the e-mail window for its settings; true means it was shown, not that anything was
 * changed.
 */
#include "CorreoOpcionesVentana.h"

#include "nucleo/Core.h"
#include "enlinea/ui/frmEnvioEmail.h"

bool CorreoOpcionesVentana::ConfigurarEnvioEmail(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmEnvioEmail f(*db, dueno);
  if (!f.PrepararConfiguracionOK()) return false;
  f.exec();
  return true;
}
