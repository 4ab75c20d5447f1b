#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "typeCostoImportacion.h"

// The customs agent's part of an import, each member kept in the document
// header column of its name with the prefix "Imp_".
struct typeDatosAgenteAduanal {
  QString CodigoAgenteAduanal;
  Monto ComisionAgenteAduanal;
  TasaImpuesto PctComisionAgenteAduanal;
  Monto GastoAdmAgente;
  TasaImpuesto PctGastoAdmAgente;
  Monto GastoTranspTerrestreAgente;
  Monto OtrosGastosImponiblesAgente;
  Monto OtrosGastosExentos;
  // The agent's reimbursable concepts apply.
  bool AACR_Activo = false;
  Monto AACR_Calculados;
  Monto AACR_TimbreFiscal;
  Monto AACR_Almacen;
  Monto AACR_Otros;
};

// The import header of a document: the customs settlement form, the
// settlement of the whole import with its tax standing, and the agent.
struct typeDatosImportacion {
  QString NumeroPlanilla;
  typeCostoImportacion Liquidacion;
  bool LiquidacionExento = false;
  qint32 LiquidacionClaseI = 0;
  typeDatosAgenteAduanal Agente;
};
