#pragma once
#include <vector>

#include "catalogo/CandidatoInstalacion.h"
#include "catalogo/CategoriaInstalacion.h"

// A category of a template with its candidates, as the installation options
// dialog reads the active ones.
struct CategoriaConCandidatos {
  CategoriaInstalacion Categoria;
  std::vector<CandidatoInstalacion> Candidatos;
};
