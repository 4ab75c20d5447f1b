#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class FiltroItems;
class ConsultaListadoReporte;

// The price listings of the report's inventory (every inventory when the
// company scope has none), with the filters of the items and warehouses
// dialog:
// - 36, "Inventario - Listado Inventario Precios": the stock of every item,
//   unit and layer per warehouse with its price in the caller's price list,
//   the price with the item's tax and, for a user with right 336, its cost
//   and the margin over cost (NULL columns without the right);
// - 52, "Listado General de Precios": the prices of every list (or of the
//   caller's list) without and with the current tax, optionally with the
//   stock, or only the prices the touch point of sale's menu board shows.
class RamaListadosPrecios : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The price list.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

 private:
  bool ListadoInventarioPrecios(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  bool ListadoGeneralPrecios(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
};
