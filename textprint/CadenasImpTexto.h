#pragma once
#include <QString>

// The text-printing library's numbered texts.
class CadenasImpTexto {
 public:
  static QString texto(int id);
};
