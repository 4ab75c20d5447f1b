#pragma once
#include <vector>

#include "numeros/Monto.h"
#include "venta/PagoVenta.h"

// The payments a validation takes for a sale: the payment lines, or a
// quick cash-only amount received.
struct PagosVenta {
  std::vector<PagoVenta> Pagos;
  Monto MontoSoloEfectivo;
  bool ProcesarSoloEfectivo = false;

  void LimpiarTodo() { *this = PagosVenta{}; }
};
