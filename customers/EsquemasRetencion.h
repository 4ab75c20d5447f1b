#pragma once
#include <QStringList>

class clsDB;

// The codes of the tax withholding schemes a customer may be given, in
// code order; none when the installation has no such table yet.
class EsquemasRetencion {
 public:
  static QStringList Codigos(clsDB& db);
};
