#pragma once
#include <QString>
#include <QVariantList>

// The condition that finds the local row of a received record: the text
// " WHERE (a = ? AND b = ?) " with the record's key values to bind in
// order. A record that lacks one of its key values gives no condition at
// all (`completa` false, empty text): it is refused, never applied to every
// row of its table.
struct CondicionClavesSQL {
  QString texto;
  QVariantList valores;
  bool completa = false;
};
