#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The import-cost record of an item line or lot. The member order is fixed:
// the record crosses to the libraries as it stands, spare members included.
// The named members carry the names of the movement and cost columns the
// stock core writes them into. Fractions are kept as amounts.
struct typeCostoImportacion {
  qint64 Reservado1 = 0;
  bool EsImportado = false;
  bool Ext_CostoModificadoManual = false;
  QString Ext_Moneda;
  Monto Ext_FactorCambio;
  qint32 Ext_CostoModalidad = 0;
  Monto Ext_CostoUnitarioFOB;
  qint32 Ext_ModoCalculoFlete = 0;
  Monto Ext_FactorCalculoFlete;
  Monto PesoEnGramos;
  Monto Ext_CostoUnitarioFlete;
  Monto Ext_CostoUnitarioSeguro;
  Monto Ext_PorcentajeSeguro;
  qint32 Reservado2 = 0;
  Monto Ext_CostoUnitarioOtros;
  Monto Ext_CostoUnitario;
  Monto Ext_FactorCambioDEF;
  Monto Imp_ValorAduana;
  Monto Imp_MontoArancel;
  Monto Imp_PctArancel;
  qint32 Reservado3 = 0;
  Monto Imp_MontoNac;
  Monto Imp_PctNac;
  qint32 Reservado4 = 0;
  Monto Imp_MontoNac2;
  Monto Imp_PctNac2;
  qint32 Reservado5 = 0;
  Monto Imp_Comisiones;
};
