#pragma once
#include <memory>

#include "ConstructorEntradasReporte.h"

class RamasReporte3;

// Builder III, PrepararDatosReporte3: the registry's last builder. Builder
// II hands it every key none of its own entries takes. It refuses any
// module but "REPORTES" written exactly so without a word (builder II has
// told the user), gives the key to the branch of its eight keys that
// matches (TablaPruebasReporte3; RamasReporte3 holds the branches); any
// other key is no builder's, and the report is not available.
class ConstructorDatosReporte3 : public ConstructorEntradasReporte {
 public:
  // The process's branches and builders unless given others (tests).
  explicit ConstructorDatosReporte3(std::shared_ptr<RamasReporte3> ramas = {},
                                    RegistroConstructoresReporte* registro = nullptr);

  // Registers one builder III of the process's branches at stage III, once.
  static void Instalar();
};
