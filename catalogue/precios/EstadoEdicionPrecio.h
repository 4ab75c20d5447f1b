#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The working values of the item price card: the cost of the chosen unit
// and lot with the department's surcharge, the price in its four forms and
// the margin. Margins and percentages are fractions (0.25 is 25 %).
struct EstadoEdicionPrecio {
  // Cost of the unit and lot, the department's surcharge ("G.A.P.") on it
  // and their sum, from which every price is calculated.
  Monto CostoActual;
  Monto PorcentajeCAP;
  Monto MontoGAP;
  Monto CostoTotal;
  // The same in the item's foreign currency, when it keeps such a cost.
  bool HayCostoExt = false;
  Monto CostoActualExt;
  Monto MontoGAPExt;
  Monto CostoTotalExt;
  QString MonedaExtranjera;
  Monto FactorCambioUtilizado = Monto(1);

  Monto Precio;                    // net, without tax
  Monto PrecioCargado;             // net price as stored when the card was filled
  Monto PrecioMasImpuesto;
  Monto PrecioMasImpuestoInicial;  // as computed when the card was filled
  Monto PrecioExt;
  Monto Margen;
  Monto Diferencia;                // Precio - CostoTotal
  Monto RedondearA;                // step for the price with tax; negative rounds down
  bool IncluirImpuesto = false;    // the margin gives the price with tax
  qint32 ModoCalculo = 0;          // over cost (0) or over the final price (1)

  qint32 ClaseI = 0;
  int Decimales = 2;               // of the local amounts; 4 for a unit sold by the scale
};
