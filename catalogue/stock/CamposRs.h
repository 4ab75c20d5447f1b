#pragma once
#include <QString>

class clsRecordset;

// Small readings of a record set's current row shared by the cards.
class CamposRs {
 public:
  // The first field, one blank and the second, with the blanks at both
  // ends removed; a Null field counts as empty (an item's Descripcion and
  // Descripcion2 joined for the barcode card).
  static QString Unir(const clsRecordset& rs, const QString& campo1, const QString& campo2);
};
