/*
 * Gives the answers used when nobody can be asked: the preselected row, and no typed amount.
 */
#include "precios/ISelectorPrecio.h"

#include "precios/PreparacionPrecios.h"

EleccionPrecio ISelectorPrecio::Elegir(const PreparacionPrecios& preparacion, bool, bool) {
  EleccionPrecio e;
  e.fila = preparacion.seleccionada();
  // The index is tested first because -1 would read outside the rows.
  e.capa = e.fila >= 0 ? preparacion.filas()[e.fila].Precio.ItemCapaCodigo : preparacion.datos().capa;
  return e;
}

std::optional<Monto> ISelectorPrecio::PedirMonto(const QString&, const Monto&) { return std::nullopt; }
