#pragma once
#include <QString>

#include <array>

#include "personal/RangosComision.h"

// A commission scheme of the sales representatives as its card edits it:
// code, name, and its four range sets by kind (index 0 is kind 1, sales;
// 1 profit; 2 collections; 3 the rebate by days of delay).
struct TablaComision {
  static constexpr int kTipos = 4;
  QString idTablaComision;
  QString Descripcion;
  std::array<RangosComision, kTipos> Rangos{};

  // Kind 4 counts days; the others amounts.
  static bool EsDias(int tipo) { return tipo == 4; }
  // Every set back to its template, not applied.
  void InicializarRangos() {
    for (int t = 1; t <= kTipos; ++t) Rangos[t - 1].Inicializar(EsDias(t));
  }
};
