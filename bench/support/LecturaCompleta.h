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
