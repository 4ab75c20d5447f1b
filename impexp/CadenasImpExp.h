#pragma once
#include <QString>

class TablaCadenas;

// The import and export utility's numbered texts.
class CadenasImpExp {
 public:
  static QString texto(int id);
  // The text with every "%1" replaced by the product name (TextoRecurso).
  static QString TextoRecurso(int id);
  // The whole table, for the windows' tag-driven captions.
  static const TablaCadenas& Tabla();
};
