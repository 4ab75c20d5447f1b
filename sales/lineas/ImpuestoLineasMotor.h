#pragma once
#include <memory>

#include "lineas/IImpuestoLineas.h"
#include "taxes/clsImpuesto.h"

// The collection's tax rows kept by the fiscal tax engine: each line is the
// engine's line of the same number, so the document's totals, its stored
// tax rows and its withholding come from the same figures as the lines. A
// class without a current tax leaves its lines untaxed.
class ImpuestoLineasMotor : public IImpuestoLineas {
 public:
  // The engine is shared with whoever saves and totals the document.
  explicit ImpuestoLineasMotor(std::shared_ptr<clsImpuesto> motor);

  // The class's rate with the four decimals of money; AlicuotaExacta gives all eight.
  Monto AlicuotaClase(qint32 clase) const override;
  // Throws std::out_of_range for a line number past the next one and
  // std::overflow_error when the figures overflow (the rows stay as they were).
  Monto RegistrarRenglon(qint32 renglon, qint32 clase, bool exento, const Monto& precioUnitarioSinImpuesto,
                         const Monto& cantidad, Monto& alicuota) override;
  void QuitarRenglon(qint32 renglon) override;
  void ResetearRenglones() override;

  // The document discount: the engine takes it off each tax's base when it totals.
  void ActualizarDescuentoImpuesto(const Monto& descuento) { motor_->EstablecerOtroDescuento(descuento); }

  // The exact rate applied to line n (0 for an exempt or untaxed line).
  TasaImpuesto AlicuotaExacta(qint32 renglon) const { return motor_->AlicuotaCompuesta(renglon); }
  qint32 Filas() const { return filas_; }
  clsImpuesto& Motor() { return *motor_; }
  const clsImpuesto& Motor() const { return *motor_; }

 private:
  std::shared_ptr<clsImpuesto> motor_;
  qint32 filas_ = 0;
};
