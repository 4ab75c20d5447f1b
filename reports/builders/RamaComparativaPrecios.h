#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 97, "Precios - Comparativa de Precios": the cost and the prices of
// several price lists per item. The price table (rptTemporal_TablaPrecios)
// is computed first in the generation window, which asks its own options;
// its rows are then handed to an instance of the report service, whose
// rows go when the service object ends. The branch selects the run's rows
// with the item's description followed by its department in parentheses
// ("Descripcion"), the bare description ("Descr") and department
// ("Depart"); an item no longer in the master keeps its row with those
// NULL. Rows come by item, unit and row. No filter text of its own.
class RamaComparativaPrecios : public RamaReporte1 {
 public:
  static constexpr int kNumero = 97;

  bool Preparar(LlamadaReporte1& llamada) override;

  static void Consulta(const clsSQLSyntaxEngine& s, const QString& instancia, ConsultaListadoReporte& q);
};
