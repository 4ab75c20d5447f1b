#pragma once
#include "restaurante/IVentanasRestaurante.h"

// The restaurant's windows shown modally over the application.
class VentanasRestauranteQt : public IVentanasRestaurante {
 public:
  bool SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida) override;
};
