#pragma once
#include "engine/ConstructorDatosReporte.h"

class clsSQLSyntaxEngine;

// Report 63, "Inventario - Resumen Movimientos", and report 66, "Fiscal -
// Rotacion Inventario": the stock movements of a period per warehouse, item
// and unit (opening quantity, entries, transfers in, returns, exits, sales,
// transfers out, the resulting quantity beside the one on record, and the
// cost of the entries and exits). The generation window asks the period
// and computes the rows (the fiscal computation for 66); the branch keeps
// them under an instance of the report service, so they stay until the
// design has read them and go when the service object ends, and lists
// them joined with the items' descriptions.
class RamaResumenMovimientos : public ConstructorDatosReporte {
 public:
  static constexpr int kResumenMovimientos = 63;
  static constexpr int kRotacionFiscal = 66;

  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Neither key takes a value: the window asks everything.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The listing of the rows of one instance of the movement summary table
  // (its one value: the instance), in warehouse, item and unit order, left
  // in the run's context.
  static void Listado(const clsSQLSyntaxEngine& s, const QString& instancia, ContextoCorridaReporte& contexto);
};
