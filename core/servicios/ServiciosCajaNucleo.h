#pragma once
#include <QString>

#include "ServiciosCaja.h"

// The cash desk of this workstation as the database says it, while the cash
// registers have not installed their own windows.
class ServiciosCajaNucleo : public ServiciosCaja {
 public:
  // The idCaja of the application's workstation row; the last value read
  // when the database is not open or has no such workstation.
  QString CajaEstacion(bool refrescar) override;

 private:
  QString guardada_;
};
