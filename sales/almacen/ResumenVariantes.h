#pragma once
#include <QString>
#include <QtGlobal>

class clsRenglonFactura;
struct LineaVenta;

// The one-line text of a line's sales variants and composite options that
// fiscal receipts and the lines' grid print under the item.
class ResumenVariantes {
 public:
  // The variants in the order chosen, joined with ", "; empty for none.
  static QString Renglon(const LineaVenta& linea);
  // Variants, a blank and the options of line id, trimmed; with agregarCRLF
  // a line break in front of a text that is not empty.
  static QString Compuesto(const clsRenglonFactura& lineas, qint32 id, bool abreviado, bool agregarCRLF);
  // The quantity and text of each component chosen as an option, in their
  // order (" 2 Pepperoni 1 Queso"; abbreviated, each text cut to its first
  // four characters: " 2Pepp 1Ques"); fixed components say nothing. The
  // one summary of a composite line's options: printed under the item and
  // stored, trimmed, beside the saved line.
  static QString Opciones(const LineaVenta& linea, bool abreviado);
};
