#pragma once
#include <QtGlobal>

#include "cuentas/ClaseCuenta.h"

// The rights a payment on account needs, by account: paying through a
// cash register or through the bank (the route), and the credit right,
// which withholdings and prompt-payment discounts ask for.
struct PermisosPagoCuenta {
  static qint32 PagoPorCaja(ClaseCuenta c);
  static qint32 PagoPorBanco(ClaseCuenta c);
  static qint32 Credito(ClaseCuenta c);
  // The logged-in user holds the right (asked silently).
  static bool Tiene(qint32 permiso);
};
