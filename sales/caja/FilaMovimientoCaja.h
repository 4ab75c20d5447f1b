#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

// One cash movement row as a payment writes it: the document it pays (a
// sale, an account payment or ledger movement, a purchase), the payment
// form with its bank, card, document number and information, who it is
// for, the payment point and destination account, the foreign currency,
// the signed amount and what was tendered. An empty text or a number of 0
// is written as none; company, branch, workstation, user, upload lot and
// (without a date) the server's moment come from the session.
struct FilaMovimientoCaja {
  QString idCaja;
  qint32 idVenta = 0;
  qint32 idCuenta = 0;
  qint32 idMovimientoCuenta = 0;
  qint32 idCompra = 0;
  QString idFormaDePago;
  QString idBanco;
  QString idTarjeta;
  QString InfoAdic;
  // The information as given, an empty one as an empty text.
  bool InfoAdicComoEsta = false;
  QString Documento;
  QString Beneficiario;
  QString idProveedor;
  // Empty for the movements of sales, which have no kind.
  QString idOperacionCaja;
  QString idPuntoVenta;
  QString CBDestino;
  QString MonedaExtranjera;
  std::optional<::Monto> MontoMonedaExtranjera;
  QDateTime Fecha;
  bool Entrada = true;
  ::Monto Monto;
  std::optional<::Monto> MontoPagadoVenta;
};
