#pragma once
#include <QDateTime>

#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaReporte1.h"

class AlcanceCompania;
class clsSQLSyntaxEngine;

// Report 104, "Artículos Vendidos - Formas de Pago": the items sold in a
// period, summed per payment form of the sale and item. The period is asked
// through the interval dialog on the sale's validation date; the sales are
// those realised and not voided of the report's company. Every line of a
// sale is counted under each live cash movement of the sale, whatever the
// movement's amount (the design says that the sale's global discounts are
// not included); voided movements and removed lines count nothing. The
// design groups by the payment form, so the rows come ordered by it, then
// by item.
class RamaFormasPagoArticulos : public RamaReporte1 {
 public:
  bool Preparar(LlamadaReporte1& llamada) override;
  // The query of the period on the company scope.
  static ConsultaListadoReporte Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                         const QDateTime& desde, const QDateTime& hasta);
};
