#pragma once
#include <QString>

#include "clsSQLSyntaxEngine.h"

// A read of a stock row as other stations have committed it, also inside a
// transaction: MariaDB keeps a transaction's view of the data from its first
// read, so a row another station made after that is missing from a plain
// read even once a duplicate key has said that it exists. Such a read locks
// the row for the rest of the transaction, which writes it next anyway.
// SQLite lets one station write at a time and its plain read already sees
// the row.
class LecturaVigente {
 public:
  // What ends the SELECT of one row by its key.
  static QString Sufijo(const clsSQLSyntaxEngine& s) {
    return s.SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
  }
};
