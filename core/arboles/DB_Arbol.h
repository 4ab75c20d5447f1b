#pragma once
#include <QString>

class clsDB;

// Keeps the materialised path of a tree stored with a parent column: each
// node holds in Orden its position from the root, level by level (one
// zero-padded position per level, each followed by "."), and in idRama its
// depth (1 for roots). The position width is the number of digits of the
// largest idCategoria of the whole table. Callers renumber the whole tree in
// one pass after they changed it.
class DB_Arbol {
 public:
  // Renumbers every node reachable from the roots (Padre = 0) of one module
  // (the whole table when idModulo is empty), siblings in the order of
  // CampoOrden. The whole pass is read in one query and written in one
  // transaction; only rows whose path or depth changes are written. False,
  // with the table as it was, when the table cannot be read or a row cannot
  // be written (errors shown by the database object), or when a name is not
  // a plain name.
  static bool RenumerarArbol(clsDB& db, const QString& idModulo, const QString& Tabla, const QString& CampoOrden);

  // The path of the position-th child (from 1) below Prefijo.
  static QString Ruta(const QString& Prefijo, int Posicion, int Ancho);
};
