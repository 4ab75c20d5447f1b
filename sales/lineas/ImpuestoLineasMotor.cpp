/*
 * Maps the collection's 1-based lines onto the engine's lines of the same number. filas_ counts
 * the lines registered so far, taxed or not, and bounds the numbers that registering and removing
 * accept. An existing line may be written again, but a new one must take the next number, so lines
 * are registered in order.
 */
#include "lineas/ImpuestoLineasMotor.h"

#include <stdexcept>

ImpuestoLineasMotor::ImpuestoLineasMotor(std::shared_ptr<clsImpuesto> motor)
    : motor_(motor ? std::move(motor) : std::make_shared<clsImpuesto>()) {}

Monto ImpuestoLineasMotor::AlicuotaClase(qint32 clase) const {
  if (clase < 0 || clase >= clsImpuesto::kClases) return Monto();
  return motor_->AlicuotaPredeterminada(clase).aMonto();
}

Monto ImpuestoLineasMotor::RegistrarRenglon(qint32 renglon, qint32 clase, bool exento,
                                            const Monto& precioUnitarioSinImpuesto, const Monto& cantidad,
                                            Monto& alicuota) {
  if (renglon < 1 || renglon > filas_ + 1) throw std::out_of_range("renglón sin fila de impuesto");
  QString id;
  // ValoresImpuesto also fills id, which later finds the position of the class's tax.
  const bool conImpuesto = clase >= 0 && clase < clsImpuesto::kClases && motor_->ValoresImpuesto(id, clase);
  if (!conImpuesto) {
    // No current tax for the class: the line carries none.
    motor_->EliminarDetalle_Renglon(renglon);
    // The untaxed line still counts; otherwise the next line's number would be refused as out of
    // range.
    if (renglon == filas_ + 1) ++filas_;
    alicuota = Monto();
    return Monto();
  }
  // The figures are checked first, so an overflow changes no row.
  const auto base = precioUnitarioSinImpuesto.multiplicar(cantidad);
  if (!base || !motor_->AlicuotaPredeterminada(clase).aplicar(*base))
    throw std::overflow_error("El monto del impuesto excede el rango permitido.");
  // A line that moved to another class leaves its old tax.
  std::vector<qint32> posiciones;
  motor_->DetallesRenglon(renglon, &posiciones);
  const qint32 destino = motor_->UbicarIndiceImpuestoPorID(id);
  if (posiciones.size() > 1 || (posiciones.size() == 1 && posiciones.front() != destino))
    motor_->EliminarDetalle_Renglon(renglon);
  const auto r =
      motor_->AgregarEditarDatos_Item(false, precioUnitarioSinImpuesto, cantidad, renglon, exento, clase);
  if (!r) throw std::overflow_error(motor_->UltimoError().toStdString());
  // Counted only once the engine has accepted the line, so a throw above leaves filas_ unchanged.
  if (renglon == filas_ + 1) ++filas_;
  alicuota = exento ? Monto() : r->alicuota.aMonto();
  return r->impuesto;
}

void ImpuestoLineasMotor::QuitarRenglon(qint32 renglon) {
  if (renglon < 1 || renglon > filas_) return;
  motor_->EliminarDetalle_Renglon(renglon);
  // Ascending order moves each line into a number just freed: removing 2 of 4 moves 3 to 2, then 4
  // to 3.
  for (qint32 k = renglon + 1; k <= filas_; ++k) motor_->CambiarDetalleRenglon(k, k - 1);
  --filas_;
}

void ImpuestoLineasMotor::ResetearRenglones() {
  motor_->ResetearRenglones();
  filas_ = 0;
}
