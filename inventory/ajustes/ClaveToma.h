#pragma once
#include <QString>

// What one count row is kept under inside the current inventory: the
// counting area, the warehouse, the item, its unit and its lot ("DEF"
// for a count without a lot).
struct ClaveToma {
  QString Area;
  QString Deposito;
  QString Item;
  QString Unidad;
  QString Capa = QStringLiteral("DEF");
};
