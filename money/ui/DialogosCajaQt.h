#pragma once
#include "pos/ui/DialogosVentaQt.h"

// The document windows' prompts, with the amount asked in the till's
// amount window (percentages, totals and counting money by denomination).
class DialogosCajaQt : public DialogosVentaQt {
 public:
  bool PedirMontoDocumento(PeticionMonto& peticion) override;
};
