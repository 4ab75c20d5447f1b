#pragma once
#include <QDateTime>
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;

// Report 110, "Inventario - Artículos Trasladados para Venta": for a period
// of validation dates, the quantities of each item that stock transfers
// moved, per destination and origin warehouse, within the report's
// inventory, with their cost at the unit's current cost (quantity times
// unit cost). The cost column is NULL, under its own name, for a user
// without the right to see costs (336).
class RamaArticulosTrasladados : public RamaReporte1 {
 public:
  static constexpr int kTrasladados = 110;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of the period (whole days from desde to hasta) within the
  // inventory (empty: every inventory, each row at its own inventory's
  // cost).
  static void Consulta(const QString& inventario, const QDateTime& desde, const QDateTime& hasta, bool conCosto,
                       ConsultaListadoReporte& q);
};
