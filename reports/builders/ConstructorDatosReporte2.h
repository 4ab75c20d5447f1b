#pragma once
#include <memory>

#include "ConstructorEntradasReporte.h"

class RamasReporte2;

// Builder II, PrepararDatosReporte2: the registry's second builder. Builder
// I hands it every key of module "REPORTES" none of its own tests takes.
// It refuses any module but "REPORTES" written exactly so ("Cadena Conexion
// Modulo"), gives the key to the branch of the first of its 35 entries that
// matches (TablaPruebasReporte2; RamasReporte2 holds the branches) and
// hands any other key to builder III.
class ConstructorDatosReporte2 : public ConstructorEntradasReporte {
 public:
  // The process's branches and builders unless given others (tests).
  explicit ConstructorDatosReporte2(std::shared_ptr<RamasReporte2> ramas = {},
                                    RegistroConstructoresReporte* registro = nullptr);

  // Registers one builder II of the process's branches at stage II, once.
  static void Instalar();
};
