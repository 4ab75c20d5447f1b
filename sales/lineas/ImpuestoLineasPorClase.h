#pragma once
#include <array>
#include <vector>

#include "lineas/IImpuestoLineas.h"

// Line taxes from a fixed rate per class, kept in memory: the collection's
// tax rows when no tax engine is installed, and a known answer to check the
// collection against.
class ImpuestoLineasPorClase : public IImpuestoLineas {
 public:
  struct Fila {
    qint32 clase = 0;
    bool exento = false;
    Monto base;
    Monto alicuota;
    Monto impuesto;
  };

  ImpuestoLineasPorClase() = default;
  // Rates of classes 0, 1 and 2.
  ImpuestoLineasPorClase(Monto general, Monto reducida, Monto adicional) : tasas_{general, reducida, adicional} {}

  Monto AlicuotaClase(qint32 clase) const override;
  Monto RegistrarRenglon(qint32 renglon, qint32 clase, bool exento, const Monto& precioUnitarioSinImpuesto,
                         const Monto& cantidad, Monto& alicuota) override;
  void QuitarRenglon(qint32 renglon) override;
  void ResetearRenglones() override { filas_.clear(); }

  qint32 Filas() const { return static_cast<qint32>(filas_.size()); }
  // Row of line n (1-based).
  const Fila& FilaRenglon(qint32 n) const { return filas_.at(static_cast<size_t>(n - 1)); }

 private:
  std::array<Monto, 3> tasas_{};
  std::vector<Fila> filas_;
};
