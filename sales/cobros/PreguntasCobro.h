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
  // everything as it was and answers false. Another customer needs the
  // user's right to charge another customer's account, whatever the window
  // allowed: without it the answer is refused (false, with the reason in
  // `motivo`). The days come back between 1 and 3650.
  static bool PedirPosteoCredito(QString& idCliente, qint32& diasCredito, bool& clienteDiferente, QString& concepto,
                                 bool clienteFijo, bool& facturarAlFinal, QString* motivo = nullptr);

  static constexpr qint32 kPermisoOtroCliente = 275;
  static constexpr qint32 kDiasCreditoMinimo = 1;
  static constexpr qint32 kDiasCreditoMaximo = 3650;
  static QString MotivoSinPermisoOtroCliente();

  // The cash tender of `monto`: nothing to collect (0 or below) answers
  // true without drawer or window. Otherwise the drawer opens before the
  // window; on acceptance `monto` is what was tendered. A cancelled window
  // is told to the cashier.
  static bool PedirEfectivo(Monto& monto, bool& comaActivado);
};
