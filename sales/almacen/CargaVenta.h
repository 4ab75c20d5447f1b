#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "venta/EncabezadoVenta.h"

class clsDB;
class clsRegTS;
class clsRenglonFactura;
struct LineaVenta;

// Reads a stored sale: its header with the customer's name and the issued
// documents, its lines with their companions and taxes, and the row stamp.
class CargaVenta {
 public:
  explicit CargaVenta(clsDB& db) : db_(db) {}

  // Readers of other areas handed to the line load (see CargaRenglones).
  std::function<bool(clsDB&, LineaVenta&, qint32 renglon, qint32 idMovimiento, bool historico)> CargarSeriales;
  std::function<bool(clsDB&, LineaVenta&)> CompletarInfoRenglon;

  // False when the sale or its lines cannot be read; the header, lines and
  // stamp are then left as they were, and Motivo() tells why.
  bool CargarVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRenglonFactura& lineas, clsRegTS& sello,
                   bool RenglonesComoSoloLectura);

  const QString& Motivo() const { return motivo_; }

 private:
  clsDB& db_;
  QString motivo_;
};
