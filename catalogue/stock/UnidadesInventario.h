#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// What the stock core answers about an item's presentations (its rows of
// ItemsUnidades and, per inventory, of ItemsUnidadesInv) on one connection:
// the principal unit, how many units the item has, the per-inventory rows
// that are still missing, and whether the principal unit may be refilled by
// breaking down larger ones. Nothing here shows a message: the database
// layer reports a failed statement and each member answers with its failure
// value. Inside the caller's transaction when one is open.
class UnidadesInventario {
 public:
  static const QString kUnidadPredeterminada;  // "DEF"

  explicit UnidadesInventario(clsDB& db) : db_(db) {}

  // The unit of the item's principal presentation; "DEF" when it has none,
  // empty when it cannot be read.
  QString UnidadPrincipalItem(const QString& idItem);
  // How many units the item has (0 for none); -1 when they cannot be
  // counted.
  qint32 CantidadUnidadesItem(const QString& idItem);
  // Gives every unit of the item that has no row in the inventory its row,
  // with the table's defaults. An empty inventory is the current branch's,
  // handed back. True when the statement ran, whether or not rows were
  // missing.
  bool CompletarUnidadesInv(const QString& idItem, QString& inventario);
  // The principal unit asks to be refilled from larger units exactly when
  // the item has another unit and is a plain stocked article without
  // serials or size pattern; the item's other units keep their own choice.
  // True when the flag was written.
  bool ActualizarSolicitarDescomponer(const QString& idItem);
  // The item has the unit and the unit its row in the inventory afterwards.
  // A missing unit is made principal and never broken when multiplicador
  // is below 2 (it becomes 1, handed back), otherwise a larger unit of that
  // many that breaks into "DEF" and may be broken for a sale. Rows already
  // there are left as they are. False when a statement failed.
  bool AsegurarUnidadItem(const QString& idItem, const QString& unidad, const QString& inventario,
                          qint32& multiplicador);

 private:
  clsDB& db_;
};
