#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// When a serial row counts as stock: the row is open (in no cycle), the
// serial is not missing, and its ledger line is valid, not annulled, and
// neither a stock check nor a transfer. The goods posting, the serials'
// store and the stock check's missing serials build on it.
class SerialEnExistencia {
 public:
  // "FROM" the serial rows S joined to their ledger lines M "WHERE" the
  // row counts as stock; the caller appends its own " AND ..." conditions
  // (and their bound values, in order).
  static QString DesdeDonde(const clsSQLSyntaxEngine& s);
};
