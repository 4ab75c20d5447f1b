#pragma once
#include <QString>

#include "numeros/Monto.h"

// One presentation of an item as the user describes it: the unit, how many
// simple units a piece holds, the unit it breaks into when stock runs short
// (empty: it does not) with the operations that may break it, what a
// shortage of it does, and for which stock operations it is offered in the
// inventory at hand.
struct DatosPresentacion {
  // The stock operations, by the kind the movement ledger numbers them with.
  enum Operacion : int { kEntrada = 0, kSalida = 1, kVenta = 2, kTraslado = 4, kAjuste = 5 };

  QString idUnidad;
  Monto Multiplicador = Monto(1);
  QString Descomponer;
  bool DescomponerVenta = true;
  bool DescomponerSalida = false;
  // A shortage tries to break larger units down; otherwise stock goes
  // negative as the user's rights allow.
  bool SolicitarDescomponer = false;

  bool DisponibleEntrada = true;
  bool DisponibleSalida = true;
  bool DisponibleVenta = true;
  bool DisponibleTraslado = true;
  bool DisponibleAjuste = true;

  // The availability flag of an operation; false for a kind that has none.
  bool Disponible(int operacion) const {
    switch (operacion) {
      case kEntrada: return DisponibleEntrada;
      case kSalida: return DisponibleSalida;
      case kVenta: return DisponibleVenta;
      case kTraslado: return DisponibleTraslado;
      case kAjuste: return DisponibleAjuste;
      default: return false;
    }
  }
};
