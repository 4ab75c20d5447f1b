#pragma once
#include <QStringList>

class clsDB;

// The state names an electronic-invoice issuer in Mexico may give, the
// main ones first.
class EstadosMexicoCFDI {
 public:
  static QStringList Leer(clsDB& db);
};
