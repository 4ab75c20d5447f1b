#pragma once
#include "ServiciosCaptcha.h"

// The captcha seam answered by the dialog: one dialog per captcha, shown
// modally over the active window and dropped afterwards.
class CaptchaDialogo : public ServiciosCaptcha {
 public:
  bool LeerCaptcha(const QString& rutaImagen, QString& texto) override;
};
