/*
 * Blocks until the captcha dialog closes, then copies its text out only if accepted; otherwise
 * texto stays untouched.
 */
#include "ui/CaptchaDialogo.h"

#include <QApplication>

#include "ui/frmLeerCaptcha.h"

bool CaptchaDialogo::LeerCaptcha(const QString& rutaImagen, QString& texto) {
  frmLeerCaptcha dialogo(QApplication::activeWindow());
  dialogo.EstablecerCaptcha(rutaImagen);
  dialogo.exec();
  if (!dialogo.SeAcepto) return false;
  texto = dialogo.TextoCaptha();
  return true;
}
