#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include "numeros/TasaImpuesto.h"

// The code a tax rate is kept under in the rate table, the same wherever a
// rate is written (the tax card, a new company's first rates): "N/A" for a
// rate of 0, else the abbreviation without dots, "_" and the percent in
// tenths with at least three digits (IVA_120 for 12 %, ITBIS_180 for 18 %,
// IVA_080 for 8 %, IVA_1000 for 100 %). Rates that differ beyond the tenth
// of a percent share a code.
class ZEL_VUZAZIR_EXPORT CodigoTasaImpuesto {
 public:
  static QString De(const QString& siglas, const TasaImpuesto& alicuota);
  // The abbreviation as the codes and rows carry it: without dots, trimmed
  // ("I.V.A." gives "IVA").
  static QString SiglasSinPuntos(const QString& siglas);
};
