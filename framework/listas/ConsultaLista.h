#pragma once
#include <QString>
#include <QVariant>

class clsSQLSyntaxEngine;

// The statements behind a long list of codes: one column of a table or of a
// query (the key) in key order, with the item data of another column when
// asked, read a page at a time and searched in the database rather than in
// memory. Rows with no key are left out.
//
// A source query is read as a derived table, so its columns are named as it
// names them; its own order gives way to the key order.
class ConsultaLista {
 public:
  // Column names of every statement's rows.
  static const QString kColumnaCodigo;  // "CodigoLista"
  static const QString kColumnaDato;    // "DatoLista"

  // origen: a table name or a query; clave: its key column; campoDato: the
  // item data column, or empty.
  ConsultaLista(const clsSQLSyntaxEngine& sintaxis, const QString& origen, const QString& clave,
                const QString& campoDato = {});

  bool Valida() const { return valida_; }
  bool TieneDato() const { return !dato_.isEmpty(); }

  // One row, "Cuenta": how many rows the list has.
  QString SQLCuenta() const;
  // The rows from position desde on, cuantos of them at most; empty where
  // the dialect cannot skip rows.
  QString SQLPagina(int desde, int cuantos) const;
  // The first rows of the list (for a dialect that cannot skip rows).
  QString SQLPrimeras(int cuantos) const;
  // The row whose key equals the text (as the database compares codes).
  QString SQLIgual(const QString& texto) const;
  // The first row in key order whose key begins with the prefix, from the
  // key desdeClave on (from the start when empty).
  QString SQLPrimeraQueEmpieza(const QString& prefijo, const QString& desdeClave = {}) const;
  // One row, "Cuenta": how many keys sort before the given one (its row).
  QString SQLPosicion(const QString& clave) const;
  // The first row in key order whose item data equals the value.
  QString SQLConDato(const QVariant& dato) const;

 private:
  QString seleccion(const QString& condicion) const;
  QString literal(const QVariant& valor) const;

  const clsSQLSyntaxEngine& s_;
  bool valida_ = false;
  QString desde_;  // the FROM part
  QString clave_;  // the key column as the statements name it
  QString dato_;   // the item data column, or empty
};
