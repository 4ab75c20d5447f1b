#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class FiltroItems;
class clsSQLSyntaxEngine;

// The inventory listings of the report's inventory (every inventory when
// the company scope has none), filtered in the items and warehouses dialog:
// - 2, "Inventario - Listado de Inventario";
// - 35, "Inventario - Listado Inventario Costos";
// - 100, "Inventario - Listado Proveedores": one row per supplier of the
//   item, suppliers first in the order;
// - 128, "Inventario - Listado con existencia comprometida": always by
//   warehouse, with the stock committed by sales not yet realised and the
//   stock still available.
// Two shapes: by warehouse (one row per stock row, optionally one per
// serial in stock in that warehouse, unit and layer) or summed (one row per
// item and unit). Without "Mostrar cantidad" the listing is a count sheet:
// an empty box for the quantity and unit costs. Costs print only for a
// user with right 336 (NULL columns without it). A user tied to fixed
// warehouses sees only those.
class RamaListadoInventario : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The listings take no values from their callers.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The committed stock of sales not yet realised (nor annulled), per
  // inventory, item, unit, layer and warehouse: the columns Inv,
  // CodigoItem, CodigoUnidad, CodigoCapa, idDeposito and SumaCantidad.
  static QString ExistenciaComprometida(const clsSQLSyntaxEngine& s);
};
