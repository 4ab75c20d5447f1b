#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 86, "Ventas - Ventas por Vendedor": the sales of a period summed
// per salesperson and item department, sold and returned quantities apart.
// The period is asked; the sale lines are first summed per item into the
// sales items table (RptTemporal_CantidadItems, whose fill asks the items
// filter, the listing options and the kind of sales) under an instance of
// the report service, whose rows go when the service object ends. A user
// with an assigned salesperson gets that salesperson's sales only.
//
// One row per salesperson, department and kind of line (cpoEsDevolucion 0
// returned, 1 sold), ordered by salesperson first (the design's group),
// then by the summed quantity when the user chose that order, then by
// department and kind: the order names grouped or summed columns only.
class RamaVentasPorVendedor : public RamaReporte1 {
 public:
  static constexpr int kNumero = 86;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The grouped query over the run's rows; `orden` is the sort the fill
  // handed back, used only when it is one of the sorts on the summed
  // quantity.
  static void Consulta(const clsSQLSyntaxEngine& s, const QString& instancia, const QString& orden,
                       ConsultaListadoReporte& q);
};
