#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsRenglonFactura;
struct LineaVenta;

// The one-line text of a line's sales variants and composite options that
// fiscal receipts and the lines' grid print under the item.
class ResumenVariantes {
 public:
  // The summary of a line's chosen options (short or full); until the
  // composite options are installed, the options joined with ", ".
  using ResumenOpciones = std::function<QString(const clsRenglonFactura&, qint32 id, bool abreviado)>;

  // The variants in the order chosen, joined with ", "; empty for none.
  static QString Renglon(const LineaVenta& linea);
  // Variants, a blank and the options of line id, trimmed; with agregarCRLF
  // a line break in front of a text that is not empty.
  static QString Compuesto(const clsRenglonFactura& lineas, qint32 id, bool abreviado, bool agregarCRLF,
                           const ResumenOpciones& opciones = {});
  // The options of a line's components joined with ", " in their order.
  static QString Opciones(const LineaVenta& linea);
};
