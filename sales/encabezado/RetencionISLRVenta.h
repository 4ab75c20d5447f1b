#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The income-tax withholding of a sale, the RetISLR_ columns of Ventas.
// Always assigned whole.
struct RetencionISLRVenta {
  bool AplicaRetISLR = false;
  QString RetISLR_idRetencion;
  QString RetISLR_Concepto;
  qint32 RetISLR_PersoneriaBeneficiario = 0;
  qint32 RetISLR_DomicilioBeneficiario = 0;
  Monto RetISLR_Base;
  Monto RetISLR_Alicuota;
  Monto RetISLR_Monto;
  Monto RetISLR_Sustraendo;
  qint32 RetISLR_CorrelativoNumero = 0;
  QString RetISLR_CorrelativoString;
};
