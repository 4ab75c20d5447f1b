#pragma once
#include <QString>
#include <QStringList>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// One stored line of a sale, as the fiscal document prints it.
struct RenglonVentaFiscal {
  QString idItem;
  QString Descripcion;
  bool Quitado = false;
  bool EsDescripcionAlternativa = false;  // print the whole description
  Monto Cant;
  bool Exento = false;
  TasaImpuesto AlicuotaImpuesto;  // a fraction: 0.12 for 12 %
  Monto PrecioUnitario;
  Monto Descuento;     // unit discount of the line
  Monto DescuentoPrP;  // unit prompt-payment discount
  bool RequiereSerial = false;
  bool RequiereSerialCompuesto = false;
  QString Unidad;
  QString CategoriaRenglon;
  QString Abreviatura;
  QStringList Seriales;
  // The text printed under each serial, index for index with Seriales.
  QStringList TextosSeriales;
  QString ResumenVariantes;
  // The restaurant's service charge on the other lines (a percentage of
  // them, not an item of the menu).
  bool EsServicio = false;
};
