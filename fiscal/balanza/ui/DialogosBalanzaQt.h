#pragma once
#include "balanza/IDialogosBalanza.h"

// The quantity modes' questions as windows over the active window: the
// scale window, a whole-number box for the grams, the area dialog.
class DialogosBalanzaQt : public IDialogosBalanza {
 public:
  std::optional<qint32> LeerBalanza(const QString& puerto) override;
  std::optional<qint32> PedirGramos() override;
  bool PedirArea(DatosModoCantidad& info, Monto& cantidad) override;
};
