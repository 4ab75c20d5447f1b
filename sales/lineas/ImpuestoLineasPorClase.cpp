/*
 * Computes each line's tax from the fixed rates and stores it at index renglon - 1 of filas_.
 * Registering appends only at the next number and replaces below it.
 */
#include "lineas/ImpuestoLineasPorClase.h"

#include <stdexcept>

Monto ImpuestoLineasPorClase::AlicuotaClase(qint32 clase) const {
  // A class outside the table gets a zero rate, so its lines are untaxed.
  if (clase < 0 || clase >= static_cast<qint32>(tasas_.size())) return Monto();
  return tasas_[static_cast<size_t>(clase)];
}

Monto ImpuestoLineasPorClase::RegistrarRenglon(qint32 renglon, qint32 clase, bool exento,
                                               const Monto& precioUnitarioSinImpuesto, const Monto& cantidad,
                                               Monto& alicuota) {
  if (renglon < 1 || renglon > Filas() + 1) throw std::out_of_range("renglón sin fila de impuesto");
  Fila f;
  f.clase = clase;
  f.exento = exento;
  f.base = precioUnitarioSinImpuesto * cantidad;
  // An exempt line keeps its base but gets rate 0; otherwise 10 x 3 at 0.16 gives base 30 and tax
  // 4.80.
  f.alicuota = exento ? Monto() : AlicuotaClase(clase);
  f.impuesto = f.base * f.alicuota;
  if (renglon == Filas() + 1)
    filas_.push_back(f);
  else
    filas_[static_cast<size_t>(renglon - 1)] = f;
  alicuota = f.alicuota;
  return f.impuesto;
}

void ImpuestoLineasPorClase::QuitarRenglon(qint32 renglon) {
  if (renglon < 1 || renglon > Filas()) return;
  filas_.erase(filas_.begin() + (renglon - 1));
}
