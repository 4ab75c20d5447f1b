#pragma once

// How a payment line stands out in a window's grid: change given back,
// a line already recorded, or not at all.
enum class ColorLineaFormaDePago {
  Ninguno,
  Cambio,      // red 255, green 210, blue 210
  Registrado,  // red 210, green 210, blue 255
};
