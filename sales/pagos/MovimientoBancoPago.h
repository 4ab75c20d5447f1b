#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "numeros/Monto.h"

class clsMovimientoBanco;

// One bank movement that a payment line in bank mode becomes: the kind of
// operation (the bank's default operation for it), the beneficiary, the
// cheque or reference number, the account payment or ledger movement it
// belongs to, the destination account and the hours until the money is
// available.
struct MovimientoBancoPago {
  enum class Operacion {
    Ninguna,
    DepositoEfectivo,
    Retiro,
    DepositoCheque,
    Cheque,
    DepositoTransferencia,
    Transferencia,
  };
  Operacion CodigoOperacion = Operacion::Ninguna;
  QString cpoBeneficiario;
  QString cpoDocumento;
  qint32 idMovimientoCuenta = 0;
  qint32 cpoidPagoCuenta = 0;
  QString InfoAdicional;
  QString idCB;
  bool CompletarInformacionEnPrompt = false;
  qint32 cpoDiferimiento = 0;
  ::Monto Monto;
  // The banks' builder of the movement once prepared with the user.
  std::shared_ptr<clsMovimientoBanco> Preparado;
};
