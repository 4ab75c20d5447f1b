#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The on-hand rows (Cantidades) every stock posting updates by a relative
// change, and the item facts that decide whether a row may exist: the
// item's kind and whether it keeps stock. On one connection, inside the
// caller's transaction when one is open; nothing here shows a message of
// its own (the database layer reports a failed statement) and nothing
// opens, commits or rolls back a transaction.
class ExistenciasInventario {
 public:
  // Kinds of Items.TipoItem.
  static constexpr qint32 kArticulo = 0;
  static constexpr qint32 kCompuesto = 1;
  static constexpr qint32 kServicio = 2;

  explicit ExistenciasInventario(clsDB& db) : db_(db) {}

  // The quantity on hand of the item in the inventory, warehouse, unit and
  // lot, making sure a plain article has its row (created with 0 when
  // missing). An empty unit becomes the item's principal unit ("DEF" when
  // it has none), handed back; an empty lot is "DEF". tipoItem receives the
  // item's kind. True when the quantity is known: the row was read, was
  // created, or the item is composite (no row, quantity 0). False for a
  // service or an item that does not exist, and when a statement failed;
  // cantidad is 0 then.
  bool RegistroExistenciaOK(const QString& idItem, const QString& idDeposito, qint32& tipoItem, QString& unidad,
                            const QString& inv, const QString& capa, Monto& cantidad);

  // The quantity on hand of the item's unit in the warehouse and lot of the
  // inventory (empty: the current one; an empty lot is "DEF"), as it is
  // stored: 0 when there is no row or it cannot be read. Nothing is made.
  Monto ExistenciaUnidadCapa(const QString& idItem, const QString& unidad, const QString& idDeposito,
                             const QString& capa, const QString& inv = {});

  // The item's kind; 0 when it does not exist or cannot be read.
  qint32 LeerTipoItem(const QString& idItem);
  // The unit is the item's principal one.
  bool EsUnidadPrincipalItem(const QString& idItem, const QString& unidad);
  // The item keeps stock or is composite (its components do).
  bool EsItemInventariable(const QString& idItem);

 private:
  // Reads the row; false when the query failed. encontrada tells whether
  // there is one.
  bool leer(const QVariantList& clave, qint32& tipoItem, bool& itemExiste, bool& encontrada, Monto& cantidad);

  clsDB& db_;
};
