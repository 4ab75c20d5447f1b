#pragma once
#include <QString>

// The texts of the colour list's entries: a swatch of the colour followed
// by its name, and the entry of an optional colour left empty.
class MarcadoColores {
 public:
  static QString TextoColor(const QString& idColor, const QString& descripcion);
  static QString TextoNoAplica();
  static QString kNoAplica();  // "(No Aplica)"
};
