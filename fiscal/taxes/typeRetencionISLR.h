#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The values of one income-tax withholding, as a payment's withholding
// list and a sale hand them on. Rates are exact fractions (0.03 for 3 %).
struct typeRetencionISLR {
  bool Cargada = false;  // set by a sale loaded from the database
  QString idPais;
  QString CodigoRetencion;
  QString Concepto;
  qint32 Persona = 0;    // 0 natural, 1 juridical
  qint32 Domicilio = 0;  // 0 resident, 1 non-resident
  TasaImpuesto PorcentajeConcepto;
  qint32 CodigoParaXML = 0;
  qint32 TipoXML = 0;
  Monto Base;
  TasaImpuesto Porcentaje;
  Monto Retencion;
  Monto Sustraendo;
  qint32 CorrelativoNumero = 0;
  QString CorrelativoString;
};
