#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The record whose tags are edited: its link table (the tagged table's
// name followed by "_Tags"), the key column and the key, and the fixed
// values some openers add to every assignment (the touch panel's ambient).
struct EnlaceTags {
  QString Tabla;
  QString CampoClave;
  QString Clave;
  bool ClaveNumerica = false;
  QList<QPair<QString, QVariant>> CamposAdicionales;
};
