#pragma once
#include <QtGlobal>

class clsDB;

// How many tax units a consumer invoice to the counter customer may reach
// without naming the buyer, where the country lets it (the sales' walk-in
// rule reads it, the point-of-sale options page sets it). One value for the
// whole database, kPredeterminado until the shop sets its own; 0 has the
// buyer asked on every such sale.
class TopeConsumidorFinal {
 public:
  static constexpr qint32 kPredeterminado = 20;
  static constexpr const char* kVariable = "UTCONSUMIDORFINAL";

  static qint32 Unidades(clsDB& db);
  static bool Establecer(clsDB& db, qint32 unidades);
};
