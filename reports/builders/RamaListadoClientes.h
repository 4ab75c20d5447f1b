#pragma once
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaReporte1.h"

class AlcanceCompania;
class clsSQLSyntaxEngine;

// Report 94, "Clientes - Listado General": the customers the customers
// filter chooses, with their contact data, salesperson, zone and balances
// (pending and overdue). Once the filter is accepted the program refreshes
// the cached balances; the balances listed are those of the report's
// company (and branch, when one is chosen), summed per customer so that a
// customer with balances in several branches is listed once. A customer
// without balances there shows none. The address column carries the
// address only when the filter asks for it; the rows come in the order
// chosen (by code, by start date or by fiscal id), the code breaking ties.
class RamaListadoClientes : public RamaReporte1 {
 public:
  bool Preparar(LlamadaReporte1& llamada) override;

  // The ORDER BY of the order chosen in the filter (0 code, 1 start date, 2
  // fiscal id); any other choice lists by code.
  static QString Orden(qint32 eleccion);
  // The listing on the company scope with the filter's condition, the
  // address column or not, in the chosen order.
  static ConsultaListadoReporte Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                         const QString& condicion, bool direccion, qint32 orden);
};
