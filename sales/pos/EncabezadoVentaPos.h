#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "encabezado/EncabezadoVenta.h"

// The header data the keyboard point of sale hands its sale document
// before each save: the customer and salesperson of its boxes, the
// document's global discount, a plain point-of-sale sale in the company's
// currency (never a note, never a draft), made by the logged-in user.
class EncabezadoVentaPos {
 public:
  static void Preparar(EncabezadoVenta& e, const QString& idCliente, const QString& vendedor,
                       const Monto& descuentoGlobal, const QString& usuario);
};
