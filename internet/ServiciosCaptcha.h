#pragma once
#include "RegistroServicios.h"

#include <QString>

// The captcha dialog, as the windows' library installs it. Until then no
// captcha can be answered.
class ServiciosCaptcha {
 public:
  virtual ~ServiciosCaptcha() = default;

  // Shows the picture in rutaImagen modally; true with the typed characters
  // when the user accepts.
  virtual bool LeerCaptcha(const QString& rutaImagen, QString& texto) { return false; }
};
