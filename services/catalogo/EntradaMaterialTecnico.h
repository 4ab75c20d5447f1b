#pragma once
#include <QString>

#include "catalogo/clsClaveRegistroMaterialTecnico.h"

// One entry of the technical library as the window shows it.
struct EntradaMaterialTecnico {
  clsClaveRegistroMaterialTecnico Clave;
  QString Descripcion;
  QString Texto;
  // Who made the entry; written once, when the row is inserted.
  QString CreadoPor;
};
