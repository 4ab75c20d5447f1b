#pragma once
#include <QString>

class TablaCadenas;

// The text-printing library's numbered texts.
class CadenasImpTexto {
 public:
  static QString texto(int id);
  // The whole table, for the windows' texts by their tags.
  static const TablaCadenas& tabla();
};
