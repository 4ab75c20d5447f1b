#pragma once
#include <QString>
#include <QtGlobal>

#include "cuentas/ClaseCuenta.h"

// The rights of the account statement per account kind, by number, and the
// silent question whether the current user holds one. The services of the
// ledger ask them themselves, before any transaction, whatever window or
// path reached them.
struct DerechosCuenta {
  qint32 Acceso = 0;
  qint32 NotaCredito = 0;
  qint32 NotaDebito = 0;
  qint32 PagoPorCaja = 0;
  qint32 PagoPorBanco = 0;

  static const DerechosCuenta& De(ClaseCuenta clase);

  // Whether `usuario` holds the right, asked without a supervisor and
  // without a denial message.
  static bool Tiene(qint32 permiso, const QString& usuario);
  // Voiding a payment or registering one: a cash or a bank route.
  static bool PuedePagar(ClaseCuenta clase, const QString& usuario);

  // "No tiene permiso para realizar esta función", titled with the product.
  static void AvisarPermisoDenegado();
  static QString TextoPermisoDenegado();
};
