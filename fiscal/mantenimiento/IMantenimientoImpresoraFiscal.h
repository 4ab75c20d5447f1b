#pragma once
#include <QDateTime>

// What a driver offers beyond the contract for the maintenance commands:
// setting the printer's clock. The port, the reset and the Z report before
// it go through the contract itself; the controller reaches this with
// dynamic_cast on the type's driver, and a driver without it has no clock
// command.
class IMantenimientoImpresoraFiscal {
 public:
  virtual ~IMantenimientoImpresoraFiscal() = default;

  // Sets the printer's clock; false when the printer refused it (the
  // driver's status and error texts say why).
  virtual bool ReestablecerFecha(const QDateTime& fechaHora) = 0;
};
