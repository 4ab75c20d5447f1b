/*
 * Holds the rules of a five-step commission scale in days or amounts: default limits, checks on
 * typed values, and chaining. AsignarHasta changes one limit only; Encadenar must follow to move
 * the later steps.
 */
#include "personal/RangosComision.h"

namespace {
const Monto kUno(1);

struct Segmento {
  int desde;
  int hasta;
};
constexpr Segmento kMontos[RangosComision::kSegmentos] = {
    {1, 100000}, {100001, 300000}, {300001, 700000}, {700001, 1500000}, {1500001, 10000000}};
constexpr Segmento kDias[RangosComision::kSegmentos] = {{1, 5}, {6, 15}, {16, 24}, {25, 30}, {31, 365}};
}  // namespace

void RangosComision::Inicializar(bool esDias, bool soloValores, bool limpiar) {
  Valor.fill(Monto());
  Renglones = kSegmentos;
  // Clearing wins over soloValores; Valor is emptied in every mode.
  if (limpiar) {
    Aplica = false;
    EsPorcentaje = false;
    Renglones = 0;
    Desde.fill(Monto());
    Hasta.fill(Monto());
    return;
  }
  if (soloValores) return;
  Aplica = false;
  EsPorcentaje = !esDias;
  const Segmento* s = esDias ? kDias : kMontos;
  for (int i = 0; i < kSegmentos; ++i) {
    Desde[i] = Monto(s[i].desde);
    Hasta[i] = Monto(s[i].hasta);
  }
}

bool RangosComision::AsignarHasta(int i, const Monto& v) {
  if (i < 0 || i >= kSegmentos) return false;
  // A step spans at least one unit: from 1, the lowest limit is 2. A lower entry is raised and
  // reported as false.
  const Monto minimo = Desde[i] + kUno;
  if (v < minimo) {
    Hasta[i] = minimo;
    return false;
  }
  Hasta[i] = v;
  return true;
}

bool RangosComision::AsignarValor(int i, const Monto& v) {
  if (i < 0 || i >= kSegmentos) return false;
  if (EsPorcentaje && v > Monto(100)) {
    Valor[i] = Monto(100);
    return false;
  }
  if (EsPorcentaje && v.esNegativo()) {
    Valor[i] = Monto();
    return false;
  }
  Valor[i] = v;
  return true;
}

void RangosComision::Encadenar(int i) {
  if (i < 0 || i >= Renglones - 1) return;
  for (int k = i; k < kSegmentos - 1; ++k) {
    const Monto siguiente = Hasta[k] + kUno;
    // With the first step 1 to 200000, the second becomes 200001 to 400000, taking over its width;
    // a step that already follows on keeps its limits.
    if (Desde[k + 1] != siguiente) {
      Desde[k + 1] = siguiente;
      Hasta[k + 1] = siguiente + (Hasta[k] - Desde[k]);
    }
  }
}
