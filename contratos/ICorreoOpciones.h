#pragma once
#include <memory>

#include "RegistroServicios.h"

class QWidget;

// The e-mail window's SMTP settings, which the options window opens. The
// online-services layer installs the real one; until then the button says
// the service is not available.
class ICorreoOpciones {
 public:
  virtual ~ICorreoOpciones();

  // Prepares the e-mail window's settings view and, when it is ready, shows
  // it modally, owned by dueno; the window is gone when this returns. False
  // when it was not shown.
  virtual bool ConfigurarEnvioEmail(QWidget* dueno) = 0;

  // What answers while nobody installed one: not available.
  static std::shared_ptr<ICorreoOpciones> CrearRespaldo();
};
