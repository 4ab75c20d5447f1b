#pragma once
#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;

// The sold quantities and amounts by item group, with returns kept apart.
//
// Report 9, "Ventas - Ventas por Marca o Departamento": a period and the
// item filters the user chooses; the sale lines are first summed into the
// sales items table under a run id of the report service's (its rows go
// when the service object ends) and then totalled per brand, department
// and kind of line.
//
// Report 57, "Ventas - SUB Ventas por Marca o Departamento": the department
// section of the daily sales summary, straight from the sale lines of the
// report's company for the period and cash register the summary hands it
// as typed values. Cost and profit are NULL for a user without right 336.
class RamaVentasMarcaDepartamento : public ConstructorDatosReporte {
 public:
  // The values report 57 takes: the period (from, to), whether the period
  // is a cash day's exact opening and closing moments (otherwise whole
  // days from the first to the last date), and the cash register (empty or
  // missing: every register).
  static constexpr const char* kDesde = "Desde";
  static constexpr const char* kHasta = "Hasta";
  static constexpr const char* kPeriodoExacto = "PeriodoExacto";
  static constexpr const char* kCaja = "idCaja";

  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Report 9 takes no value (its period and filters are asked); report 57
  // the four above.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

 private:
  static bool VentasPorMarca(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  static bool VentasPorDepartamento(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
};
