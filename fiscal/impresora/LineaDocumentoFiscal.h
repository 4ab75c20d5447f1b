#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// One item line of a fiscal document. The rate is an exact fraction (0.125
// for 12,5 %); only the driver turns it into the printer's field.
struct LineaDocumentoFiscal {
  bool EsDevolucion = false;
  QString Descripcion;
  TasaImpuesto Alicuota;
  QString TextoExtra;  // serials, composite variants
  Monto Cantidad;
  Monto PrecioUnit;
  Monto DescuentoUnitario;
  QString AbreviaturaUnidad;
  bool Exento = false;
  bool SoloDescripcionCompleta = false;
  QString CodigoItem;
  QString InfoLicores;
};
