#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// Report 25, "Inventario - Movimiento por Artículo": every valid stock
// movement line of the report's company, of one item or of all, its
// quantity in the entry, exit or adjustment column, with the components of
// a composite line one row each. Every movement is one row under its own
// warehouse: a transfer is an entry of its destination, naming both
// warehouses, and its source shows the system adjustment the transfer
// wrote there. Each row names its document (cpoDOCUMENTO: "Venta 12",
// "Traslado 7"...) and carries the item's balance in its warehouse after
// the movement (cpoSALDO), counted over the whole history so that a period
// shows the stock it had; an adjustment, the system's among them, and
// units broken or obtained set their lot's balance to the quantity they
// left. No costs.
//
// Report 26, "Ventas - Artículos no vendidos": every visible item without a
// valid, not annulled, not removed sale line of the company in the period
// asked (ever, when the period is declined).
class RamaMovimientoArticulo : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // Report 25's query: one item (empty: every item), the period when
  // given. The rows come by item (every item), warehouse and movement.
  struct Movimientos {
    QString item;
    QDateTime desde, hasta;  // invalid: the whole history
  };
  static void ConsultaMovimientos(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const Movimientos& m,
                                  ConsultaListadoReporte& q);
  // Report 26's query.
  static void ConsultaNoVendidos(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                                 const QDateTime& hasta, ConsultaListadoReporte& q);

 private:
  static bool MovimientoPorArticulo(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  static bool ArticulosNoVendidos(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
};
