#pragma once
#include "engine/ConstructorDatosReporte.h"

struct AlcanceCompania;

// Reports 32 "Cuentas - Estado de Cuenta General Detallado", 46 "Cuentas -
// Estado de Cuenta General Resumido" and 34 "Cuentas - Planificación de
// Cobranzas": the valid, unsettled movements of one account kind, of one
// party or of all, with the party's name and phones, read through the
// accounts' own statement query (ConsultaReportesCuentas) from the values
// the statement window sent: the party kind (ClaseCuenta), one party
// (idActor) or all, the company and branch or every company open to a
// user, whether advances go in, and for the planning its mode with a
// collector or a route and its subtitle. The three keys read the same
// query for the same values; only the design differs.
class RamaEstadosCuenta : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, when the values name no statement or the
  // accounts' part is not installed.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The values the query reads: those sent, and when no company was sent
  // the run's company and branch, or every company when the run's scope
  // restricts nothing.
  static ParametrosReporte ValoresConsulta(const ParametrosReporte& enviados, const AlcanceCompania& alcance);
};
