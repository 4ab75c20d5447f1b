/*
 * These defaults let Preparar pass without a question and refuse the write, since Escribir
 * forwards to the virtual Agregar, which answers false with a resource text.
 */
#include "pagos/IMovimientosBancoPago.h"

#include "nucleo/Core.h"

namespace {
constexpr int kBancosNoDisponibles = 61000;
}

bool IMovimientosBancoPago::Preparar(MovimientoBancoPago&, QString&) { return true; }

bool IMovimientosBancoPago::Escribir(clsDB&, const MovimientoBancoPago& movimiento, QString& motivo) {
  return Agregar(movimiento, motivo);
}

bool IMovimientosBancoPago::Agregar(const MovimientoBancoPago& /*movimiento*/, QString& motivo) {
  motivo = Core::CargarTextoRecurso(kBancosNoDisponibles);
  return false;
}
