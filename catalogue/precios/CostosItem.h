#pragma once
#include <QSet>
#include <QString>

#include "numeros/Monto.h"
#include "precios/RegistroCosto.h"

class clsDB;

// The cost readers that sale lines, goods entry and exit, transfers and
// system adjustments share: the cost record of an item's lot, and the cost
// of a composite item, which has none of its own and is the sum of its
// components' costs times their quantities, recomputed and stored at every
// read. Every statement goes through the given database object, inside the
// caller's transaction when one is open; nothing is kept between calls.
//
// A composite that contains itself, directly or through other composites,
// has no cost: its reading fails instead of going round without end. The
// same component reached along two branches is no loop.
class CostosItem {
 public:
  explicit CostosItem(clsDB& db) : db_(db) {}

  // Reads the record of r.idItem; false when there is none (no lot row, no
  // department row, a composite whose cost cannot be made) or it could not
  // be read. With no lot given the newest lot is read (latest CapaFecha;
  // a lot without a date comes after every dated one) and its code handed
  // back.
  bool CostoItem(RegistroCosto& r);

  // Sums the costs of the item's components times their quantities into
  // the three amounts (they start at 0) and, with guardar, stores the last
  // cost as the composite's own (principal unit, lot "DEF"). False when the
  // item has no component, a component's cost cannot be read, or the store
  // failed; nothing is stored then. An empty inventory is the selected
  // branch's, handed back.
  bool CostoCompuesto(const QString& idItem, Monto& costoActual, Monto& costoPromedio, Monto& costoCIF,
                      QString& inventario, bool guardar);

  // After the cost of an item changed: every composite that contains it,
  // directly or through other composites, gets its cost summed and stored
  // again, each once. False when one of them could not be (a composite
  // that contains itself among them); those before it are stored.
  bool ActualizarCostoCompuestos(const QString& idItem, const QString& inventario);

 private:
  bool costoItem(RegistroCosto& r, QSet<QString>& enCurso);
  bool costoCompuesto(const QString& idItem, Monto& costoActual, Monto& costoPromedio, Monto& costoCIF,
                      QString& inventario, bool guardar, QSet<QString>& enCurso);
  static QString inventarioActual();

  clsDB& db_;
};
