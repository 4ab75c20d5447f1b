#pragma once

// Whether this workstation works in touch mode, which selects the touch
// layouts of the lists that have one.
class ZelC_ConfiguracionesVentana_Touch {
 public:
  // The application's workstation's touch flag; false before there is one.
  static bool SoportaTouch();
};
