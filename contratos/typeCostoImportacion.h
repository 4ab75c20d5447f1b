#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The import-cost record of an item line or lot. The member order is fixed:
// the record crosses to the libraries as it stands, spare members included.
// The named members carry the names of the movement and cost columns the
// stock core writes them into. Exchange factors and fractions (0.005 for
// 0.5 %) keep the eight decimals of their columns; amounts are money.
struct typeCostoImportacion {
  qint64 Reservado1 = 0;
  bool EsImportado = false;
  bool Ext_CostoModificadoManual = false;
  QString Ext_Moneda;
  TasaImpuesto Ext_FactorCambio;
  qint32 Ext_CostoModalidad = 0;
  Monto Ext_CostoUnitarioFOB;
  qint32 Ext_ModoCalculoFlete = 0;
  TasaImpuesto Ext_FactorCalculoFlete;
  Monto PesoEnGramos;
  Monto Ext_CostoUnitarioFlete;
  Monto Ext_CostoUnitarioSeguro;
  TasaImpuesto Ext_PorcentajeSeguro;
  qint32 Reservado2 = 0;
  Monto Ext_CostoUnitarioOtros;
  Monto Ext_CostoUnitario;
  TasaImpuesto Ext_FactorCambioDEF;
  Monto Imp_ValorAduana;
  Monto Imp_MontoArancel;
  TasaImpuesto Imp_PctArancel;
  qint32 Reservado3 = 0;
  Monto Imp_MontoNac;
  TasaImpuesto Imp_PctNac;
  qint32 Reservado4 = 0;
  Monto Imp_MontoNac2;
  TasaImpuesto Imp_PctNac2;
  qint32 Reservado5 = 0;
  Monto Imp_Comisiones;
};
