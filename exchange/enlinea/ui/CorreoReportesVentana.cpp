/*
 * Tells whether management mail is ready to go, and fills and shows the e-mail window for a
 * report.
 */
#include "CorreoReportesVentana.h"

#include "nucleo/Core.h"
#include "enlinea/CuentaCorreo.h"
#include "enlinea/DestinatarioCorreo.h"
#include "enlinea/ui/frmEnvioEmail.h"

bool CorreoReportesVentana::CorreoGerencialListo() {
  clsDB* db = Core::BaseDatosAplicacion();
  // The null test comes first because both readers dereference db.
  return db && CuentaCorreo::Leer(*db).Completa() && DestinatarioCorreo::HayFijados(*db, true);
}

bool CorreoReportesVentana::EnviarCorreo(QWidget* dueno, const CorreoReporte& correo) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmEnvioEmail f(*db, dueno);
  if (!f.PrepararFormDestinatarioOK(correo.tipoDestinatario, correo.codigoDestinatario, correo.gerencial))
    return false;
  if (!correo.cuerpo.isEmpty()) f.CuerpoMensaje_AgregarParrafo(correo.cuerpo);
  for (const QString& p : correo.parrafos) f.CuerpoMensaje_AgregarParrafo(p);
  for (const QString& a : correo.adjuntos) f.AgregarAdjunto(a);
  f.Asunto = correo.asunto;
  f.exec();
  // The result of exec is not looked at, so true means the window was shown, not that the mail was
  // sent.
  return true;
}
