#pragma once
#include <QString>

#include "numeros/Monto.h"

class clsDB;

// The weighted average unit cost of an item's units, worked out after the
// fact from their valid goods entries of every inventory and stored on the
// unit rows of one inventory: the sum of cost times quantity over the sum
// of quantities. A unit without such entries (or whose entries add up to
// no quantity) keeps its current cost as its average. Entries at cost 0
// count only when the database variable INV0CPP is 1.
// No transaction of its own: each statement stands by itself unless the
// caller holds one.
class CostoPromedioInventario {
 public:
  CostoPromedioInventario(clsDB& db, QString inventario);

  // Recomputes the average of one unit of an item, of every unit of it
  // (empty unit) or, with an empty item, of every unit row of the
  // inventory (the unit is then ignored). On such a full run
  // `actualizarMovimientos` also fills the average cost of the sale
  // movements and of the sales that have none yet, leaving stored ones as
  // they are. `costoPromedio` is the average of the last unit row done;
  // `consultaOK` is false when a query failed (the run stops at that row:
  // the rows before it keep their new averages).
  void RecalcularCostoPromedio(const QString& idItem, Monto& costoPromedio, bool& consultaOK,
                               bool actualizarMovimientos, const QString& idUnidad = {});

  // Reads INV0CPP until it is found; from then on this object keeps it.
  void CargarOpcionCostoCero();
  bool IncluirCostoCero() const { return incluirCostoCero_; }

 private:
  clsDB& db_;
  QString inventario_;
  bool opcionCargada_ = false;
  bool incluirCostoCero_ = false;
};
