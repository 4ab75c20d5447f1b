#pragma once
#include "configuracion/AjustesImpresoraFiscalEstacion.h"

// The workstation's stored settings with the options window behind the
// controller's configure command.
class AjustesImpresoraFiscalConVentana : public AjustesImpresoraFiscalEstacion {
 public:
  using AjustesImpresoraFiscalEstacion::AjustesImpresoraFiscalEstacion;
  // Shows the options window modally over the active window; false when
  // the program has no settings to edit.
  bool MostrarOpciones() override;
};
