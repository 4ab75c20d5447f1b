#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

// What the line collection asks of the tax engine: the rate of a tax class
// and one tax row per line, keyed by the line's 1-based index. The fiscal
// tax engine answers it; ImpuestoLineasPorClase is the plain form.
class IImpuestoLineas {
 public:
  virtual ~IImpuestoLineas() = default;

  // Rate of the class (0 general, 1 reduced, 2 additional) as a fraction
  // (0.16 for 16 %); 0 when the class has no tax.
  virtual Monto AlicuotaClase(qint32 clase) const = 0;

  // Writes the tax row of line `renglon` (added when it has none, replaced
  // otherwise) for the unit price without tax and the quantity, and returns
  // the line's tax: the amount times the rate, half to even to 4 decimals,
  // 0 for an exempt line. `alicuota` receives the rate applied.
  virtual Monto RegistrarRenglon(qint32 renglon, qint32 clase, bool exento, const Monto& precioUnitarioSinImpuesto,
                                 const Monto& cantidad, Monto& alicuota) = 0;

  // Drops the row of line `renglon`; the rows of later lines move down one.
  virtual void QuitarRenglon(qint32 renglon) = 0;

  // Drops every row.
  virtual void ResetearRenglones() = 0;
};
