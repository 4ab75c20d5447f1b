#pragma once
#include "engine/ConstructorDatosReporte.h"

struct AlcanceCompania;
class clsSQLSyntaxEngine;
class ConsultaListadoReporte;

// Report 27, "Comisiones - Listado detallado": the rows of one stored
// monthly commission calculation, per beneficiary, with the date, kind,
// base and commission, the period and the rule's text. The calculation
// window names the calculation by its values (company, concept,
// beneficiary kind, base, year, month, who generated it and when) and may
// name one beneficiary (idPersonal). A given calculation lists only its
// commissions that are not zero; with no calculation every stored one of
// the run's company is listed, zero commissions too, and the beneficiary
// still restricts the rows. Ordered by beneficiary, date and row.
class RamaListadoComisiones : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, when the calculation is named only in part.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  static bool Consulta(const clsSQLSyntaxEngine& s, const ParametrosReporte& p, const AlcanceCompania& alcance,
                       ConsultaListadoReporte& q);
};
