#pragma once
#include <QString>

#include <optional>
#include <vector>

#include "devolucion/RestoDevolucionVenta.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsImpuesto;

// What a return of a sale gives back of each of the sale's taxes: the
// class as the sale charged it, its discount on the total taken, in the
// part the lines returned carry of what the sale has left of that class.
// So a return of every line of a class left gives back exactly what is
// left of it (a whole return, the sale's classes), a part gives back its
// share of the base, to the cent, with its own tax on it, and no return
// gives back more base, exempt amount or tax of a class than the sale has
// left of it. Returns are negative, what is left positive. In memory only.
class ClasesDevolucionVenta {
 public:
  struct Clase {
    QString idImpuesto;
    TasaImpuesto alicuota;
    Monto Base, Exento, Impuesto;
  };
  struct Resultado {
    std::vector<Clase> clases;
    // The sums of the classes: the net (base and exempt) and the tax.
    Monto Neto, Impuesto;
  };

  // The classes of a return whose lines are those of `motor` (their
  // negative amounts per tax), against what its sale has left (`resto`).
  // `ultima`: the return takes the last units of the sale, so every class
  // it holds gives back what is left. Nothing when a tax of the return is
  // none of the sale's, or the sale keeps no lines of one the return gives
  // back: the return is then taxed by its own lines.
  static std::optional<Resultado> Calcular(const clsImpuesto& motor, const RestoDevolucionVenta::Montos& resto,
                                           bool ultima, int decimales);

  // The document discount that leaves a return's lines (their amount and
  // own discounts in cents) at the classes' net: the share of the sale's
  // discount on the total that falls on the lines returned.
  static Monto Descuento(const Resultado& r, const Monto& importe, const Monto& descuentos, int decimales);
};
