#pragma once
#include <QString>

#include "numeros/Monto.h"

// What a payment window or the payment request gives for a new or changed
// payment line: the payment form with its four requirements, its bank,
// card, number and information, the amount, the payment point, the
// destination bank account, the foreign currency with its rate, and
// whether and how much change the form gives.
struct ValoresLineaFormaDePago {
  QString idFormaDePago;
  bool RequiereBanco = false;
  bool RequiereTarjeta = false;
  bool RequiereInfo = false;
  bool RequiereNumero = false;
  QString idBanco;
  QString idTarjeta;
  QString Numero;
  QString Info;
  ::Monto Monto;
  bool RequierePunto = false;
  QString idPuntoVenta;
  QString idCBDestino;
  QString MonedaExtranjera;
  ::Monto MonedaExtranjeraTasaDeCambio;
  // The foreign amount the cashier typed, kept as typed (Monto is then its
  // local amount at the rate, to the cent); 0 when the local amount was
  // typed, and the foreign one follows from it.
  ::Monto MontoMonedaExtranjera;
  bool PermiteVuelto = false;
  ::Monto VueltoMaximo;

  // A cash line of `monto` in the company's currency, without change.
  static ValoresLineaFormaDePago Efectivo(const ::Monto& monto) {
    ValoresLineaFormaDePago v;
    v.idFormaDePago = QStringLiteral("EFECTIVO");
    v.Monto = monto;
    return v;
  }
};
