#pragma once
#include <QString>
#include <QtGlobal>

// A typed or scanned item code and what its resolution found.
struct CodigoItemResuelto {
  QString Codigo;             // in: the text; out: the item code when resolved
  QString Capa;               // cost layer, when a layer label was read
  bool UnidadFija = false;    // the code fixes the unit
  qint32 RotuloCantidad = 0;  // quantity printed on a barcode's label
  QString SerialOut;          // the serial, when only one item carries it
  QString Unidad;             // unit of the layer label or barcode
  bool Encontrado = false;    // resolved (and allowed)
};
