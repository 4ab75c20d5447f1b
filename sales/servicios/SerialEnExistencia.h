#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// When a serial row counts as stock: the row is open (in no cycle), the
// serial is not missing, and its ledger line is valid, not annulled, and
// neither a stock check nor a transfer. Every reader of the serials in
// stock (the goods posting, the sale's check under its lock, the listing of
// an inventory's serials) uses this one condition.
class SerialEnExistencia {
 public:
  // "FROM" the serial rows S joined to their ledger lines M "WHERE" the
  // row counts as stock; the caller appends its own " AND ..." conditions
  // (and their bound values, in order).
  static QString DesdeDonde(const clsSQLSyntaxEngine& s);
};
