#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One payment line of a document: how much of it is paid with which payment
// form, with the bank, card, cheque or reference of the form, the payment
// point or destination bank account, and the foreign currency it was given
// in. A line with idMovimiento above 0 was read back from the cash
// movements: it is recorded, cannot be edited or removed and is never
// written again.
struct LineaFormaDePago {
  qint32 idMovimiento = 0;
  QString idFormaDePago;
  bool RequiereBanco = false;
  bool RequiereTarjeta = false;
  bool RequiereInfo = false;
  bool RequiereNumero = false;
  QString Beneficiario;
  qint32 idVenta = 0;
  QString idCaja;
  QString idProveedor;
  QString idOperacionCaja;
  QString idBanco;
  QString idTarjeta;
  QString Numero;
  QString Info;
  // In the company's currency; negative lines give money back (change,
  // refunds).
  ::Monto Monto;
  bool RequierePunto = false;
  QString idPuntoVenta;
  QString idCBDestino;
  // What was tendered in cash, kept on the first cash line when the change
  // came out of it; 0 otherwise.
  ::Monto MontoPagadoVenta;
  QString MonedaExtranjera;
  ::Monto MontoMonedaExtranjera;
  // Company currency units for one unit of the foreign currency.
  ::Monto MonedaExtranjeraTasaDeCambio;
  bool PermiteVuelto = false;
  // The most change the form lets be given; 0 when it gives none.
  ::Monto VueltoMaximo;
};
