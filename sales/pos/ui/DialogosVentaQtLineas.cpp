// The sale's dialogs of adding, editing and removing lines.
#include "nucleo/Core.h"
#include "pos/ui/DialogosVentaQt.h"

bool DialogosVentaQt::SeleccionarCategoriaRenglon(const QString& idItem, QString& categoria, bool esPOS) {
  Core::FiltrosCategoria filtros;
  if (esPOS)
    filtros.puntoDeVenta = true;
  else
    filtros.ventasPorOficina = true;
  return Core::SeleccionarCategoriaRenglon(idItem, categoria, filtros);
}
