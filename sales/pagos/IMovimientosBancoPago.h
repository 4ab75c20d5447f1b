#pragma once
#include <QString>

#include "pagos/MovimientoBancoPago.h"

class clsDB;

// Where the bank movements of a payment in bank mode are added. The work
// comes in two halves, so that nobody is asked anything while a
// transaction is open: Preparar completes the movement with the user
// before the caller's transaction begins, Escribir writes it inside that
// transaction (and may run again after a rollback without asking).
// Agregar does both at once for a caller that holds no transaction.
// Until the banks are installed, every movement is refused with the
// reason.
class IMovimientosBancoPago {
 public:
  virtual ~IMovimientosBancoPago() = default;
  // False with the reason (empty when the user cancelled) when the
  // movement cannot be made; nothing to ask by default.
  virtual bool Preparar(MovimientoBancoPago& movimiento, QString& motivo);
  // False with the reason when the movement was not written; by default
  // Agregar.
  virtual bool Escribir(clsDB& db, const MovimientoBancoPago& movimiento, QString& motivo);
  // False with the reason when the movement was not added.
  virtual bool Agregar(const MovimientoBancoPago& movimiento, QString& motivo);
};
