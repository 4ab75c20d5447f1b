#pragma once
#include <QtGlobal>

#include <vector>

#include "restaurante/MesaLibre.h"

// The table-choice window of the restaurant. Until the restaurant module
// installs its own, no table can be chosen (the choice reads as cancelled),
// so nothing waits for a window nobody can answer.
class IVentanasRestaurante {
 public:
  virtual ~IVentanasRestaurante() = default;

  // One of `mesas` (never empty); true with its index in `elegida`.
  virtual bool SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida);
};
