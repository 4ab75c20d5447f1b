#pragma once

// Installs card 3, the serial browser, which the main window's command
// 20013 and the item card open.
class RegistroFichaConsultaSeriales {
 public:
  static void Registrar();
  static void Quitar();
};
