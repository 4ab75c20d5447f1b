#pragma once
#include <QtGlobal>

#include "venta/EncabezadoVenta.h"

class clsDB;
class clsRegTS;
class clsRenglonFactura;

// Reads a stored sale: its header with the customer's name and the issued
// documents, its lines with their companions and taxes, and the row stamp.
class CargaVenta {
 public:
  explicit CargaVenta(clsDB& db) : db_(db) {}

  // False when the sale or its lines cannot be read; the header, lines and
  // stamp are then left as they were.
  bool CargarVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRenglonFactura& lineas, clsRegTS& sello,
                   bool RenglonesComoSoloLectura);

 private:
  clsDB& db_;
};
