#pragma once
#include <QImage>
#include <QString>

// The label preview of a code: the item's title, the code drawn as a
// barcode (EAN or UPC for a GTIN, Code 128 otherwise) and the cell's
// caption, fitted into the given size. A code that cannot be drawn gives
// the texts alone.
class VistaPreviaBarcode {
 public:
  static QImage DibujarBarcode(const QString& codigo);
  static QImage Etiqueta(const QSize& tamano, const QString& titulo, const QString& codigo, const QString& talla,
                         bool esAlterno);
};
