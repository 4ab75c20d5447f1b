#pragma once
#include <QString>

#include "seguridad/LecturaFicha.h"
#include "stock/CantidadesItem.h"
#include "stock/FilaCantidadItem.h"

class clsDB;
class clsSQLSyntaxEngine;

// The stock on hand of one item, row by row (table Cantidades with the
// simple units of each presentation from ItemsUnidades), and the shelf of a
// row, the one value of a stock row that is set by hand: quantities change
// only through the stock postings.
class AlmacenCantidadesItem {
 public:
  // Longest shelf text a row keeps.
  static constexpr int kLargoPuesto = 12;

  explicit AlmacenCantidadesItem(clsDB& db) : db_(db) {}

  // The item's description; with vAgregar, the first item stands in (no
  // row is needed then and the description stays empty).
  LecturaFicha LeerItem(const QString& idItem, bool vAgregar, QString& descripcion);

  // The rows of one inventory, or of every inventory when inventario is
  // empty: by inventory, the principal presentation first, then by
  // presentation, warehouse and lot, so that a refill lists them in the
  // same order.
  static QString SQLCantidades(const clsSQLSyntaxEngine& s, const QString& idItem, const QString& inventario);

  // The rows of the item with a quantity other than zero (every row with
  // mostrarCeros) and the total of quantity times simple units over them.
  // False, with no rows and a total of 0, when the rows cannot be read or
  // the total does not fit an amount.
  bool LeerCantidades(const QString& idItem, const QString& inventario, bool mostrarCeros, CantidadesItem& c);

  // What a shelf text is stored as: trimmed, upper case, at most
  // kLargoPuesto characters; empty means no shelf.
  static QString NormalizarPuesto(const QString& puesto);

  // Sets the shelf of the row of fila's key (its inventory included) for
  // the item; an empty shelf stores none. False when the statement failed
  // (the database layer said why) or no such row is stored any more.
  bool EstablecerPuesto(const QString& idItem, const FilaCantidadItem& fila, const QString& puesto,
                        bool* noEncontrada = nullptr);

 private:
  clsDB& db_;
};
