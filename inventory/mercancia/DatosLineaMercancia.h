#pragma once
#include <QString>
#include <QtGlobal>

#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"
#include "typeCostoImportacion.h"

// The values a goods line is added or edited with, and handed back in. The
// amounts are recomputed from the unit price, discount and quantity: the
// totals given are not read. The collection writes back the rate, the tax
// (0: the staging line carries none) and, when it was -1, the tax class it
// looked up.
struct DatosLineaMercancia {
  QString idItem;
  QString Descripcion;
  QString idLista;
  Monto Cant;
  QString idDeposito;
  Monto AlicuotaImpuesto;
  Monto PrecioUnitario;
  Monto PrecioTotalNeto;
  Monto Impuesto;
  Monto Descuento;
  Monto DescuentoTotalNeto;
  bool PrecioModificadoManual = false;
  bool Entrada = true;
  bool Exento = false;
  typeCostoImportacion CostoImportacion;
  QString idPatron;
  DatosPatron::Celdas Patron{};
  // Handed back only.
  QString DescripcionPatron;
  bool RequiereSerial = false;
  QString Unidad;
  qint32 vwebMI = 0;
  qint32 vwebCantidad = 0;
  // -1: the item's own class.
  qint32 ClaseI = -1;
  // Empty: the default lot.
  QString Capa;
  DatosModoCantidad ModoCant;
};
