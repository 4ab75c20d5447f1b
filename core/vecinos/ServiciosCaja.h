#pragma once
#include "numeros/Monto.h"

class QWidget;

// The cash registers' windows that other windows open. Until the cash
// registers install their own, counting money says it is not available and
// counts nothing.
class ServiciosCaja {
 public:
  virtual ~ServiciosCaja() = default;

  // frmContarDinero shown modally over the owner; its grand total once it
  // has closed (zero when nothing was counted).
  virtual Monto ContarDinero(QWidget* dueno);

  static ServiciosCaja& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosCaja* servicio);
};
