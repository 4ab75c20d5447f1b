#pragma once
#include <QString>
#include <QtGlobal>

// Package information of a line's item, assigned as one unit from the
// stock's package look-up.
struct DatosInfoBulto {
  // The item has a package unit larger than one piece.
  bool ContieneInfoBulto = false;
  // Packages the line's quantity fills, rounded up.
  qint32 InfoBultoPzas = 0;
  // Name of the package unit (stored cut to 20 characters).
  QString InfoBultoTitulo;
};
