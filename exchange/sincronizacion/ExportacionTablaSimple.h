#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class IProgresoProceso;
class clsDB;

// Process 14: rows of a simple table, given by their keys, copied into the
// destination database. The item table is the only one handled: each item,
// with the master data it needs, goes into the destination inventory in a
// destination transaction of its own; a failed item asks whether to abort,
// retry or go on (the question comes between items, never inside a
// transaction).
class ExportacionTablaSimple {
 public:
  ExportacionTablaSimple(clsDB& local, clsDB& destino, IProgresoProceso& progreso)
      : local_(local), destino_(destino), progreso_(progreso) {}

  // The destination inventory, asked the first time it is needed.
  std::function<QString()> InvExterna;
  // Called inside an item's transaction once its rows are copied; false
  // makes the item fail (rolled back).
  std::function<bool(const QString& idItem)> AntesDeConfirmar;

  // The table's name is compared without regard to case: "item" exports the
  // items of `claves` (a list, or one key) with the caller's price flags;
  // any other table does nothing and gives false.
  bool ExportarTablaSimple(const QString& tabla, const QVariant& claves, bool transferirPrecios,
                           bool transferirPreciosBorrarExistente);
  // True when every item went (or was skipped by the user); false when the
  // user aborted or there is no destination inventory. No keys: true.
  bool ExportarItems(const QStringList& items, bool transferirPrecios, bool transferirPreciosBorrarExistente);
  // One item in its own destination transaction: true once committed.
  bool ExportarItem(const QString& idItem, bool TransferirPrecios, bool TransferirPreciosBorrarExistente,
                    const QString& InvDestino);

  // The key list of a stored argument: a list, one value, or none.
  static QStringList Claves(const QVariant& claves);

  // Puts the body under process code 14.
  static void Registrar();

 private:
  clsDB& local_;
  clsDB& destino_;
  IProgresoProceso& progreso_;
};
