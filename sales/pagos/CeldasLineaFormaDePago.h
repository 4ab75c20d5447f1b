#pragma once
#include <QString>

#include "pagos/ColorLineaFormaDePago.h"

// One record of the payment grid of the payment windows: the four cells
// "Medio", "Detalles", "Moneda" and "Monto" of a payment line, and the
// colour of every cell of it.
struct CeldasLineaFormaDePago {
  QString Medio;
  QString Detalles;
  QString Moneda;
  QString Monto;
  ColorLineaFormaDePago Color = ColorLineaFormaDePago::Ninguno;

  // The colour as 0xBBGGRR (0 for none), as the grids of the windows take
  // a cell's back colour.
  static int ColorBGR(ColorLineaFormaDePago c) {
    switch (c) {
      case ColorLineaFormaDePago::Cambio: return 13816575;
      case ColorLineaFormaDePago::Registrado: return 16765650;
      case ColorLineaFormaDePago::Ninguno: break;
    }
    return 0;
  }
};
