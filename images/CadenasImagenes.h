#pragma once
#include <QString>

class TablaCadenas;

// The image store's numbered texts.
class CadenasImagenes {
 public:
  static QString texto(int id);
  // The whole table, for the windows' tag-driven captions.
  static const TablaCadenas& Tabla();
};
