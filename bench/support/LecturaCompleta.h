#pragma once
// What a report does with its rows, for a benchmark: every row from the
// first, every column's value taken. The count of values read keeps the
// compiler from dropping the reads.
#include <QtGlobal>

#include "clsRecordset.h"

inline qint64 LeerTodo(clsRecordset& rs) {
  qint64 n = 0;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    for (int i = 0; i < rs.NumeroCampos(); ++i) n += rs.Valor(i).isValid();
  return n;
}

// The same from where a forward-only set stands (it cannot go back to its
// first row); the rows read, the values counted into valores.
inline qint64 LeerHastaElFin(clsRecordset& rs, qint64& valores) {
  qint64 filas = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++filas)
    for (int i = 0; i < rs.NumeroCampos(); ++i) valores += rs.Valor(i).isValid();
  return filas;
}
