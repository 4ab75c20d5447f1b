#pragma once
#include <QString>

// The image store's numbered texts.
class CadenasImagenes {
 public:
  static QString texto(int id);
};
