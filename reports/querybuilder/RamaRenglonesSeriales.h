#pragma once
#include "engine/ConstructorDatosReporte.h"

// Report 59, "Ventas - Renglones de Venta con Seriales": the sold lines of
// a period with the serials they carried, one row per serial, grouped by
// salesperson or not, restricted by the items filter, by the warehouses the
// user is bound to and, when asked, to lines with a discount. Only
// completed, not annulled sales of the report's company that hold an
// invoice or a credit note count; each line prints once, under the sale's
// first invoice or credit note, however many documents the sale has. A user
// with an assigned salesperson sees that salesperson's sales only.
class RamaRenglonesSeriales : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Takes no value: everything is asked.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
