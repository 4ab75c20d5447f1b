#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The transaction category of the document behind one ledger row, as the
// serial browser shows it: the document is found through the key column of
// the row's kind. Empty when the row, its document or its category is not
// there, for the kinds that have no document (system adjustments, stock
// checks), and where this installation has no table for the document yet.
class CategoriaMovimiento {
 public:
  static QString CategoriaMovimientoInventario(clsDB& db, qint32 idMovimientoInventario);
};
