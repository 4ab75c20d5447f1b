#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

class clsDB;

// The lot rows (cost layers) of an item unit in an inventory, on one
// connection and inside the caller's transaction when one is open: making
// sure a unit's row of the inventory and its lot row exist, and storing a
// new last cost of a lot with its import figures. Nothing here shows a
// message: the database layer reports a failed statement.
class CapasInventario {
 public:
  static const QString kCapaPredeterminada;  // "DEF"

  explicit CapasInventario(clsDB& db) : db_(db) {}

  // The unit's row of the inventory and the lot's row exist afterwards; an
  // empty lot is "DEF", handed back. False when the item has no such unit
  // or the rows could not be written.
  bool CompletarCapa(const QString& item, const QString& inventario, const QString& unidad, QString& capa);

  // The lot's last cost becomes costo (the one before it kept as previous),
  // with the import record's landed unit cost, rate and currency (Null when
  // it has none); with actualizarUnidad the unit's row of the inventory
  // moves the same way. False when the lot row is missing or a statement
  // failed.
  bool ActualizarCosto(const QString& item, const QString& unidad, const QString& inventario, const QString& capa,
                       const Monto& costo, const typeCostoImportacion& importacion, bool actualizarUnidad);

 private:
  bool existe(const QString& sql, const QVariantList& valores, bool& leido);

  clsDB& db_;
};
