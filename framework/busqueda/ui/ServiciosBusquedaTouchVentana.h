#pragma once
#include "busqueda/ServiciosBusquedaTouch.h"

// The touch search of this program: the framework's touch search window.
class ServiciosBusquedaTouchVentana : public ServiciosBusquedaTouch {
 public:
  std::unique_ptr<IVentanaBusquedaTouch> CrearVentana() override;

  // Makes the window the program's touch search.
  static void Instalar();
  static void Desinstalar();
};
