#pragma once
#include "entradas/IVentanaChequeFiscal.h"

// The banks' cheque window for the fiscal printing core: a new window for
// each cheque.
class FabricaVentanaStampCheque : public IFabricaVentanaChequeFiscal {
 public:
  std::unique_ptr<IVentanaChequeFiscal> Crear() override;
};
