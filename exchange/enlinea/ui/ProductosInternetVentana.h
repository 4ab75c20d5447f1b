#pragma once
#include "ServiciosProductosInternet.h"

// The item look-up by barcode as the item card asks for it: the window
// frmBusquedaBarcodeInternet with the caller's code, shown modally; the
// chosen row's description, maker, code and picture address come back.
class ProductosInternetVentana : public ServiciosProductosInternet {
 public:
  bool BuscarProducto(const Peticion& peticion, Resultado& resultado) override;

  // Puts this window in place of the fallback.
  static void Instalar();
};
