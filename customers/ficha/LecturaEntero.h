#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// A whole number as a box holds it: digits only, no sign, surrounding
// blanks ignored. Anything else (empty, letters pasted in, a value beyond
// the column's range) is no number, so it never reaches a statement.
class LecturaEntero {
 public:
  static std::optional<qint32> Leer(const QString& texto);
};
