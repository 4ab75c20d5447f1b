#pragma once
#include <array>

#include "numeros/Monto.h"

// One range set of a commission scheme: up to five consecutive segments,
// each with its lower and upper bound (both inclusive, as the user reads
// them) and its value, a percentage from 0 to 100 or an amount. The set of
// days of delay holds whole days in the bounds.
struct RangosComision {
  static constexpr int kSegmentos = 5;

  bool Aplica = false;
  bool EsPorcentaje = false;
  // Segments in use, 1 to 5; 0 only in a cleared set.
  int Renglones = 0;
  std::array<Monto, kSegmentos> Desde{};
  std::array<Monto, kSegmentos> Hasta{};
  std::array<Monto, kSegmentos> Valor{};

  // Values to 0 and five segments; with limpiar everything cleared, with
  // soloValores flags and bounds kept, otherwise not applied and the days
  // template (esDias) or the amounts one.
  void Inicializar(bool esDias, bool soloValores = false, bool limpiar = false);
  // The upper bound of segment i; one below Desde(i) + 1 becomes Desde(i) + 1
  // and the answer is false (the user is warned).
  bool AsignarHasta(int i, const Monto& v);
  // The value of segment i; in a percentage set it is kept between 0 and
  // 100, and a value moved there answers false.
  bool AsignarValor(int i, const Monto& v);
  // Keeps the segments after i contiguous with it: each moved one starts
  // right after the one before and keeps the span of the one before. A
  // change in the last segment in use moves nothing.
  void Encadenar(int i);

  bool operator==(const RangosComision&) const = default;
};
