#pragma once
#include <QString>

#include "pagos/MovimientoBancoPago.h"

// Where the bank movements of a payment in bank mode are added. Until the
// banks are installed, every movement is refused with the reason.
class IMovimientosBancoPago {
 public:
  virtual ~IMovimientosBancoPago() = default;
  // False with the reason when the movement was not added.
  virtual bool Agregar(const MovimientoBancoPago& movimiento, QString& motivo);
};
