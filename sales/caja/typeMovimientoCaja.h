#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One cash movement as the cash windows handle it: the MovimientoCaja row
// with the four requirements of its payment form (FormasDePago).
struct typeMovimientoCaja {
  qint32 idMovimiento = 0;
  QString idFormaDePago;
  bool RequiereBanco = false;
  bool RequiereTarjeta = false;
  bool RequiereInfo = false;
  bool RequiereNumero = false;
  QString Beneficiario;
  qint32 Entrada = 0;  // non-zero: money into the box
  qint32 idVenta = 0;
  qint32 idCuenta = 0;
  qint32 idMovimientoCuenta = 0;
  qint32 idEntrada = 0;
  QString idCaja;
  QString idProveedor;
  QString idOperacionCaja;
  QString RealizadoPor;
  QString idBanco;
  QString idTarjeta;
  QString Documento;
  QString InfoAdic;
  ::Monto Monto;
  QDateTime Fecha;
  // A mark of the cash windows; never stored, cleared with the record.
  qint16 Marca = 0;
  QString idPuntoVenta;
  QString CBDestino;
  // What the cash windows keep with a movement while they edit it; the
  // loader and the clearing leave them alone.
  QString TextoVentana;
  qint32 DatoVentana = 0;
};
