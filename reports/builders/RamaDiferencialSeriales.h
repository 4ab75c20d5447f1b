#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 53, "Diferencial de Costos por Seriales": for every serial that
// left stock in the period of exits the user gives, its entry and its exit
// with their categories, documents and costs, and the difference. The
// pairs are computed into RptTemporal_SerialesCategorias under this run's
// id by the serial cost differential fill (DiferencialCostosSeriales); the
// branch lists that run's rows with each item's description after its
// brand, the serials of the same category first, then by item and serial.
// A declined period or a fill that failed prepares nothing.
class RamaDiferencialSeriales : public RamaReporte1 {
 public:
  static constexpr int kDiferencial = 53;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing of one run's pairs (its id bound).
  static void Consulta(const clsSQLSyntaxEngine& s, const QString& instancia, ConsultaListadoReporte& q);
};
