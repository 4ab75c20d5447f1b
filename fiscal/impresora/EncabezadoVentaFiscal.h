#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// What a driver needs of a sale's header to act on its issued document.
struct EncabezadoVentaFiscal {
  qint32 idVenta = 0;
  QString idCliente;
  QString idSede;
  QString idUsuario;
  Monto SubTotal;
  Monto Descuentos;     // the lines' discounts
  Monto OtroDescuento;  // the document's discount
  Monto GranTotal;
  QString Notas;
  QString DocumentoCompra;
  bool Anulado = false;
  bool VentaRealizada = false;
};
