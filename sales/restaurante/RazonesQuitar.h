#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

class clsDB;

// The reasons the removal window offers: those that apply to a line
// (paraRenglon) or to a whole account, the system's own first, then by
// number.
class RazonesQuitar {
 public:
  struct Razon {
    qint32 idRazon = 0;
    QString Descripcion;
  };
  // False when they cannot be read.
  static bool Leer(clsDB& db, bool paraRenglon, std::vector<Razon>& razones);
};
