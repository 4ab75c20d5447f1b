#pragma once
#include "engine/ConstructorDatosReporte.h"

class clsSQLSyntaxEngine;
class ConsultaListadoReporte;

// Report 28, "Inventario - Nota de Traslado de Mercancía": one stock
// transfer (idTraslado) with its header and a row per line and serial:
// quantity, unit, source and destination warehouses, the item and its
// brand and the line's size-pattern cell (quantity kind 1 only). A transfer
// without lines still gives its header row. A serialised line repeats its
// quantity on every serial row, each carrying the line's code, so a design
// shows and sums it once per line. Selected by its own id: no company
// condition.
class RamaNotaTraslado : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without a transfer id.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  static void Consulta(qint64 idTraslado, ConsultaListadoReporte& q);
};
