#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One label to print. The caller fills which item, cost layer and unit, with
// which price list and layout, which cell of a size pattern (0 for none) and
// how many copies; the label engine completes the description, the prices,
// the tax and their printable texts from the database. Field order is the
// one the label files and the native templates know.
struct typeEtiquetasAImprimir {
  QString idItem;
  QString idCapa;
  QString idUnidad;
  // A barcode the caller chose; on service labels the number to print.
  QString Barcode;
  QString idMarca;
  QString idEntrada;
  QString Descripcion;
  // Cell of the item's size pattern (1 to 36), 0 for none.
  qint32 CodigoPatron = 0;
  QString TituloPatronCantidad;
  QString NombreCortoLista;
  QString idListaPrecios;
  Monto PrecioSinImpuesto;
  Monto Impuesto;
  // Tax rate as a fraction (0.12 for 12 %).
  Monto AlicuotaImpuesto;
  Monto PrecioConImpuesto;
  // The two prices in the converted currency.
  Monto PrecioSinImpuesto2;
  Monto PrecioConImpuesto2;
  // Printable texts of the amounts above.
  QString PrecioSinImpuestoC;
  QString PrecioSinImpuestoC2;
  QString PrecioConImpuestoC2;
  QString ImpuestoC;
  QString AlicuotaImpuestoC;
  QString PrecioConImpuestoC;
  QString TituloImpuesto;
  bool ExentoDeImpuesto = false;
  // Copies of this label.
  qint32 Repetir = 0;
  // Graphic layout, or in native mode the number of the native definition.
  qint32 Formato = 0;
  // Discount as a fraction (0.15 for 15 %).
  Monto DescuentoAlicuota;
  QString DescuentoAlicuotaC;
  QString PrecioDescuentoSinImpuestoC;
  QString PrecioDescuentoConImpuestoC;
  QString MontoDescuentoC;
};
