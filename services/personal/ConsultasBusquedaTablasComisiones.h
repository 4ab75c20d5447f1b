#pragma once

// The look-up of the commission schemes (card 38): code and name.
class ConsultasBusquedaTablasComisiones {
 public:
  static void Registrar();
};
