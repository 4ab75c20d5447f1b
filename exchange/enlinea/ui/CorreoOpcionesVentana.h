#pragma once
#include "ICorreoOpciones.h"

// The options window's mail button: the e-mail window in settings-only mode.
class CorreoOpcionesVentana : public ICorreoOpciones {
 public:
  bool ConfigurarEnvioEmail(QWidget* dueno) override;
};
