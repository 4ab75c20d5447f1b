#pragma once
#include <QString>

#include <array>

#include "numeros/Monto.h"

// The totals of one tax-rate class (0 general, 1 reduced, 2 luxury) in one
// group of the VAT return.
struct typeTotalesClaseIVA {
  qint32 CodigoClase = 0;
  QString Titulo;
  Monto Exento;
  // Taxable base that gives no right to fiscal credit (purchases only).
  Monto SDCF;
  Monto BaseImponible;
  Monto Impuesto;
  Monto MontoRetencion;
  // Fiscal credit wholly deductible (purchases only).
  Monto CreditoTotalmenteDeducible;
};

// One group: the record of each class, indexed by its code.
using typeGrupoClasesIVA = std::array<typeTotalesClaseIVA, 3>;
