#pragma once
#include "lineas/LineaVenta.h"

class clsDB;

// What the stock discount shows of a line's unit: for a unit of several
// pieces how many and of which principal unit; for a unit of one piece the
// packages its quantity fills.
class InfoPresentacionRenglon {
 public:
  explicit InfoPresentacionRenglon(clsDB& db) : db_(db) {}
  void Refrescar(LineaVenta& l);

 private:
  clsDB& db_;
};
