#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The voucher's own attributes, as the driver starts it.
struct ComprobanteCFDI {
  static constexpr qint32 kIngreso = 0;  // an invoice
  static constexpr qint32 kEgreso = 1;   // a credit note

  QString Folio;
  QDateTime Fecha;
  QString FormaDePago;
  qint32 TipoComprobante = kIngreso;
  QString MetodoPago;
  QString LugarExpedicion;
  // The server's clock read a second time; kept with the voucher.
  QDateTime FechaRegistro;
  Monto Descuento;
  QString MotivoDescuento;
  QString Serie;
  QString Moneda;
  QString NumeroCuentaPago;
};
