#pragma once
#include <QString>

#include <optional>

#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

class clsDB;

// Carries the new unit cost of an item unit, and its import-cost
// breakdown, down the units it breaks into: a box at 240 that holds 10
// packs gives the pack 24, a pack of 12 pieces gives the piece 2, each as
// its new current cost in the same inventory and lot. No quantity moves
// and no movement is written.
//
// Everything is read and written on the posting's own connection, inside
// its transaction: the chain it walks is the one that transaction sees,
// and a failure leaves what was written for the caller to undo. The chain
// is read whole before anything is written, so a chain that comes back to
// a unit it already passed is refused (Motivo tells which) with nothing
// stored.
class DescomposicionCostosUnidad {
 public:
  explicit DescomposicionCostosUnidad(clsDB& db) : db_(db) {}

  // The unit the item's unit breaks into (empty: none) and how many of it
  // make one (a multiplier not above 0 counts as 1). An item without that
  // unit answers "" and 1. False only when it could not be read.
  bool InfoDescomponerUnidad(const QString& idItem, const QString& idUnidad, QString& descomponer,
                             Monto& multiplicador);

  // The breakdown of one unit below: the per-unit amounts and the customs
  // value divided by the multiplier (to four decimals, half to even), the
  // three import taxes recomputed from the divided customs value at the
  // same rates; everything else as it was. No value when a figure does not
  // fit; a multiplier not above 0 counts as 1.
  static std::optional<typeCostoImportacion> DividirCostoImportacion(const typeCostoImportacion& c,
                                                                     const Monto& multiplicador);

  // idUnidad's cost was just stored as costo (with costoImportacion):
  // every unit below it gets its share, its inventory and lot rows made
  // first where missing. A unit named below that the item does not have
  // ends the chain there. True when the chain was carried down or there
  // was nothing to carry; false when a read or a store failed, a share did
  // not fit or the chain has a cycle (Motivo, to be shown by the caller
  // once its transaction has ended).
  bool DescomponerUnidadInventario(const QString& inventario, const QString& capa, const QString& idItem,
                                   const QString& idUnidad, const Monto& costo,
                                   const typeCostoImportacion& costoImportacion);

  const QString& Motivo() const { return motivo_; }

 private:
  struct Fila {
    QString descomponer;
    Monto multiplicador{1};
  };
  // The unit's row: no value inside when the item has no such unit; no
  // value outside when it could not be read.
  std::optional<std::optional<Fila>> leer(const QString& idItem, const QString& idUnidad);

  clsDB& db_;
  QString motivo_;
};
