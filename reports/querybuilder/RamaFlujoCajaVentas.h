#pragma once
#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class PeriodoSeccionResumen;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// Report 42, "Ventas - Flujo de Caja en Ventas": a section of the daily
// sales summary listing the cash movements that paid the validated, not
// annulled sales of the report's company (its inventory included), one
// row per movement, with the sale's data and the movement's amount spread
// over five payment columns: cash ("EFECTIVO"), cheque ("CHQ"), debit card
// ("TDEBITO"), credit card ("TCREDITO") and any other form. The summary
// hands the period (on the movement's date) and the cash register as
// values of the run (PeriodoSeccionResumen), never as a condition text; the
// branch asks nothing.
//
// An annulled movement paid nothing and is left out. A sale issued in
// several documents shows the number of its first one, so its movements
// are not repeated per document.
class RamaFlujoCajaVentas : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The period, whether it is a cash day to the second, and the register.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without a period.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The query over the period and register given, in the company scope
  // given (an empty scope: every company).
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                       const PeriodoSeccionResumen& periodo, ConsultaListadoReporte& q);
};
