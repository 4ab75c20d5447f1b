#pragma once
#include "venta/IDialogosVenta.h"

// The dialogs of a sale as Qt windows, modal over the active window.
class DialogosVentaQt : public IDialogosVenta {
 public:
  // ---- prices, currencies and discounts

  // ---- composite options, variants and kitchen areas

  // ---- adding, editing and removing lines
  // The line-category picker of the program, among the categories of the
  // point of sale or of office sales.
  bool SeleccionarCategoriaRenglon(const QString& idItem, QString& categoria, bool esPOS) override;

  // ---- layaways, serials and returns

  // ---- stock

  // ---- services, service orders, departments and restaurant lines

  // ---- controller: validation, annulment, withholdings
};
