#pragma once
#include "ordenes/IVentanaGiros.h"

// The instalment plan of a financed service line in the accounts' window
// "Establecer Giros", over the running program's database.
class VentanaGirosQt : public IVentanaGiros {
 public:
  bool Disponible() const override { return true; }
  bool EstablecerGiros(typeGiros& giros, QObject* dueno) override;
};
