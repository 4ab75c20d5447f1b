#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// Report 103, "Fiscal - Kardex Inventario Mensual por Artículo": the fiscal
// stock card of a month. The generation window asks the month and items
// and computes the ledger rows and running balances (action
// "resumenkardexarticulo"); the branch lays them out per item and unit in
// date order, each quantity positive in the entry column when it moves
// stock in and in the exit column when it moves stock out. Only visible,
// stocked items of type 0 of the report's company are listed, and only
// the rows of this run's id.
class RamaKardexFiscalArticulo : public RamaReporte1 {
 public:
  static constexpr int kKardexFiscal = 103;
  // The generation window's action that computes the ledger.
  static QString Accion();

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing of one run's ledger rows (its id bound).
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QString& instancia,
                       ConsultaListadoReporte& q);
};
