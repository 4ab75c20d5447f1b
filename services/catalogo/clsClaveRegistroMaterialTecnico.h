#pragma once
#include <QString>

// The key of an entry of the technical library: department, brand and
// model (or model series). Attached to each line of the quick search.
struct clsClaveRegistroMaterialTecnico {
  QString Departamento;
  QString Marca;
  QString Modelo;

  bool operator==(const clsClaveRegistroMaterialTecnico&) const = default;
};
