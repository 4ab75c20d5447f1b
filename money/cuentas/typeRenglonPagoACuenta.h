#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One line of a payment on account: the ledger movement it touches, how
// much of it the payment applies and the withholding data of that part.
// The amounts are positive whatever the mode of the payment.
struct typeRenglonPagoACuenta {
  qint32 idMovimientoCuenta = 0;
  QString Descripcion;  // the movement's concept
  Monto PagoSinImpuestos;
  Monto PagoImpuestos;
  Monto Saldo;  // what the movement had open when the line was made
  Monto MontoAPagar;
  Monto BaseRetencion;
  Monto Retencion;
  Monto BaseRetencionImpuesto;  // always 0
  Monto RetencionImpuesto;      // always 0
  qint32 CodigoParaXML = 0;     // 0: no income-tax concept
  qint32 TipoXML = 0;
  Monto PctRetencionISRL;
  Monto PctRetencionISRLBase;
  Monto RetencionISLRSustraendo;
};
