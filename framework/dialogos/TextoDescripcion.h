#pragma once
#include <QString>

// The editing rules of the free-text prompt that do not depend on its
// window: the placeholders "[]" that Tab visits, and the text as closing
// leaves it.
class TextoDescripcion {
 public:
  static constexpr const char* kMarcador = "[]";

  // Where the next "[]" starts, from position desde on (the first character
  // at or after the caret); -1 when there is none.
  static int BuscarMarcador(const QString& texto, int desde);
  // Blanks off both ends, then every line break and blank off both ends,
  // until neither end has one; tabs stay.
  static QString TextoAlCerrar(const QString& texto);
};
