#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One code of an item as the barcodes card lists it: the code, its unit
// and the pattern cell it stands for (0 for none) with the cell's caption.
struct FilaBarcode {
  QString Barcode;
  QString idUnidad;
  qint32 RotuloCantidad = 0;
  QString Celda;
};

// The item the barcodes card shows: its descriptions, pattern, PLU, units
// (principal first) and the captions of its pattern's cells in cell order.
struct DatosBarcodesItem {
  QString idItem;
  QString Descripcion;  // both descriptions trimmed and joined by a blank
  QString idPatron;
  QString DescripcionPatron;
  QString TituloPatron;
  QString Plu;  // empty for none
  QStringList Unidades;
  QStringList Celdas;
};
