#pragma once
#include <QtGlobal>

// What an advance on account left: the new account movement (0 when nothing
// was stored) and whether its money was taken with a card.
struct AdelantoCuenta {
  qint32 idMovimientoCuenta = 0;
  bool conTarjeta = false;

  bool Guardado() const { return idMovimientoCuenta > 0; }
};
