#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 127, "Inventario - Listado por Tallas": the stock of the items of
// one size pattern per warehouse, with the quantity of each of its 36
// sizes, the cost of the item's main unit and its price in a chosen list.
// The user picks the pattern (among those a visible item names) and a
// price list that is not virtual. Only the main unit of each item is
// listed, one row per warehouse and lot holding it in the report's
// inventory (every inventory when the company scope has none): stock rows
// of another inventory never join the unit of this one. An item without a
// price in the list still prints, its prices empty.
class RamaListadoTallas : public RamaReporte1 {
 public:
  static constexpr int kListadoTallas = 127;

  // Nothing from the caller: the pattern and the list are asked.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  static void Consulta(const clsSQLSyntaxEngine& s, const QString& patron, const QString& lista,
                       const QString& inventario, ConsultaListadoReporte& q);
};
