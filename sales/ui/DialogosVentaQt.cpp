#include "ui/DialogosVentaQt.h"

#include "nucleo/Core.h"

// ---- prices, currencies and discounts

// ---- composite options, variants and kitchen areas

// ---- adding, editing and removing lines

bool DialogosVentaQt::SeleccionarCategoriaRenglon(const QString& idItem, QString& categoria, bool esPOS) {
  Core::FiltrosCategoria filtros;
  if (esPOS)
    filtros.puntoDeVenta = true;
  else
    filtros.ventasPorOficina = true;
  return Core::SeleccionarCategoriaRenglon(idItem, categoria, filtros);
}

// ---- layaways, serials and returns

// ---- stock

// ---- services, service orders, departments and restaurant lines

// ---- controller: validation, annulment, withholdings
