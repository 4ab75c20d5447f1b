#pragma once
#include <QString>

// The customer card's sales history button: opens the customer's sales
// history report in the preview.
class HistoricoVentasCliente {
 public:
  static constexpr qint16 kReporte = 92;

  // Only a card showing a stored customer (`cargado` and not `editando`)
  // opens it; otherwise nothing happens. No right is checked here: the card
  // checked its own. Without the report service the user is told it is not
  // available. True when the report ran.
  static bool MostrarHistoricoVentasCliente(bool cargado, bool editando, const QString& idCliente);
};
