#pragma once
#include <QtGlobal>

#include <optional>
#include <vector>

#include "numeros/Monto.h"

// What the reports built from sale lines show of each line: its amount,
// its discounts (its own and its share of the document's discount) and its
// tax, so that the lines of one document add up, to the currency's
// decimals, to what the document and its tax rows say: the amount and the
// line discounts rounded once for the document, the document's discount as
// it was given, the tax as its tax rows carry it (discount and rounding
// included). A return carries its own share of its sale's discount on its
// own document, so it gives that share back here too. Pure arithmetic in
// fixed point: nothing is read or written here.
class RepartoRenglonesVenta {
 public:
  // One line as it is stored.
  struct Renglon {
    qint32 id = 0;
    Monto importe;    // PrecioTotalNeto
    Monto descuento;  // DescuentoTotalNeto
    Monto impuesto;   // its own tax, before the document's discount
  };
  // One document: its discount, the tax of its tax rows (none when it has
  // no tax rows: its lines' tax, rounded once, stands for it) and its
  // lines, in the order they were written.
  struct Documento {
    Monto otroDescuento;
    std::optional<Monto> impuestos;
    std::vector<Renglon> renglones;
  };
  // A line's figures in the reports.
  struct Figuras {
    qint32 id = 0;
    Monto importe;
    Monto descuentos;
    Monto impuesto;
    Monto Neto() const { return importe - descuentos; }
    Monto Total() const { return Neto() + impuesto; }
  };

  // The figures of every line of `d`, in its order; `decimales` those of
  // the currency (0 to 4).
  static std::vector<Figuras> Repartir(const Documento& d, int decimales);

  // `total` over the lines whose own figures are `propios`: each line
  // keeps its own figure, and what the total differs from their sum is
  // spread over them in proportion to `tamanos` (all of it on the last one
  // when they are all 0). Each share is in the currency's decimals and the
  // shares add up to `total` rounded once: a share is the rounded running
  // total less the one before it.
  static std::vector<Monto> Distribuir(const Monto& total, const std::vector<Monto>& propios,
                                       const std::vector<Monto>& tamanos, int decimales);
};
