#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The two questions asked while a sale is being settled, always before its
// posting begins: charging it to the customer's account, and the quick cash
// payment with the drawer opening. The windows come from IVentanasCobro.
class PreguntasCobro {
 public:
  // The charge-to-account window over the customer and credit days; with
  // `clienteFijo` the user cannot charge another customer. On acceptance
  // the customer and days are replaced by the user's, and the concept and
  // the invoice-at-settlement answer are given; a cancelled window leaves
  // everything as it was and answers false.
  static bool PedirPosteoCredito(QString& idCliente, qint32& diasCredito, bool& clienteDiferente, QString& concepto,
                                 bool clienteFijo, bool& facturarAlFinal);

  // The cash tender of `monto`: nothing to collect (0 or below) answers
  // true without drawer or window. Otherwise the drawer opens before the
  // window; on acceptance `monto` is what was tendered.
  static bool PedirEfectivo(Monto& monto, bool& comaActivado);
};
