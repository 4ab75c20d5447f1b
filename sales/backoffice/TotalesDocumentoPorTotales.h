#pragma once
#include <array>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The amounts of a sale recorded by its totals (no item lines): the exempt
// amount and, per tax class 0 to 2, the taxable base, its current rate, the
// tax, the withheld amount and the rounding adjustment of the base. The
// window shows them and the save stores them whole.
struct TotalesDocumentoPorTotales {
  static constexpr int kClases = 3;

  Monto Exento;
  // Without the rounding adjustment.
  std::array<Monto, kClases> BaseImponible{};
  // The current rate of each class, with the eight decimals of the rates.
  std::array<TasaImpuesto, kClases> Alicuota{};
  std::array<Monto, kClases> Retencion{};
  std::array<Monto, kClases> Impuesto{};
  // Within +/-0.04: the base as the fiscal document prints it, less ours.
  std::array<Monto, kClases> RedondeoBase{};
  Monto Total;
  // An amount without an entry box; 0 for every new document.
  Monto OtroMonto;
  // The total was typed by the user; it stands until another amount changes.
  bool TotalTecleado = false;

  // Exempt + bases + taxes + adjustments: what the total must be. Withheld
  // amounts do not reduce it.
  Monto TotalCalculado() const {
    Monto t = Exento;
    for (int i = 0; i < kClases; ++i) t += BaseImponible[i] + Impuesto[i] + RedondeoBase[i];
    return t;
  }
};
