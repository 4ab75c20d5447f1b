#pragma once
#include <functional>
#include <memory>

#include "caja/SesionCaja.h"
#include "pagos/IMovimientosBancoPago.h"

class IDialogoMovimientoBanco;

// The bank movements of the payment lines in bank mode (payments on
// account, notes and advances), each made by the bank movement builder:
// asked before the payment's transaction, written inside it.
class MovimientosBancoPago : public IMovimientosBancoPago {
 public:
  MovimientosBancoPago(std::function<clsDB*()> db, std::function<SesionCaja()> sesion,
                       std::shared_ptr<IDialogoMovimientoBanco> dialogo = nullptr);

  // The bank's operation code of a payment line's kind of movement.
  static QString Codigo(MovimientoBancoPago::Operacion operacion);

  bool Preparar(MovimientoBancoPago& movimiento, QString& motivo) override;
  bool Escribir(clsDB& db, const MovimientoBancoPago& movimiento, QString& motivo) override;
  bool Agregar(const MovimientoBancoPago& movimiento, QString& motivo) override;

 private:
  std::function<clsDB*()> db_;
  std::function<SesionCaja()> sesion_;
  std::shared_ptr<IDialogoMovimientoBanco> dialogo_;
};
