#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class clsSQLSyntaxEngine;

// A condition that a caller adds to a card's look-up (the items a document
// may offer, the suppliers of one kind...): one column compared with one
// value. The column must be a plain name, optionally qualified by its table
// or alias; the value always becomes a literal of the connected dialect.
// Nothing a caller passes here is ever spliced into the query as SQL text.
struct FiltroBusqueda {
  enum class Operador { Igual, Distinto, Menor, MenorIgual, Mayor, MayorIgual, Contiene, EmpiezaPor, EsNulo, NoEsNulo };

  QString columna;
  Operador operador = Operador::Igual;
  // Text, a whole number, a Boolean or a date; ignored by EsNulo and
  // NoEsNulo. Fractions are refused: amounts travel as text of a number.
  QVariant valor;

  // "Tabla.Columna" or "Columna": letters, digits and "_", not starting with
  // a digit.
  static bool ColumnaValida(const QString& columna);

  // The condition for the dialect, or empty when the column is not a plain
  // name or the value cannot be written as a literal.
  QString Condicion(const clsSQLSyntaxEngine& s) const;

  // All of them joined by " AND "; valido turns false (and the text is
  // empty) when any one of them cannot be written.
  static QString Condiciones(const QList<FiltroBusqueda>& filtros, const clsSQLSyntaxEngine& s, bool& valido);
};

using FiltrosBusqueda = QList<FiltroBusqueda>;
Q_DECLARE_METATYPE(FiltrosBusqueda)
