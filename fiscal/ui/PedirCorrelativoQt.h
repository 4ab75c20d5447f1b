#pragma once
#include "correlativos/IPedirCorrelativo.h"

// The number prompt as a modal window over the active one.
class PedirCorrelativoQt : public IPedirCorrelativo {
 public:
  bool PedirCorrelativo(DatosPedirCorrelativo& datos) override;
};
