#pragma once
#include "typeTotalesClaseIVA.h"

// The working data of one VAT return. Exports and the adjustments are kept
// for the report's columns; nothing fills them.
struct typeDatosDeclaracionIVA {
  Monto AjusteDebitoPeriodoAnterior;
  typeGrupoClasesIVA VentasInternas{};
  typeGrupoClasesIVA Exportaciones{};
  Monto AjusteCreditosInternos;
  typeGrupoClasesIVA ComprasInternas{};
  Monto AjusteCreditosImportacion;
  typeGrupoClasesIVA Importaciones{};
};
