#pragma once
#include <QString>

// The economic event a pre-entry line stems from: a type of the catalogue
// and one of its subtypes.
struct typeTipoHecho {
  QString idTipo;
  QString idSubTipo;
};
