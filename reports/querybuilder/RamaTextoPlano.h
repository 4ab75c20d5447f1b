#pragma once
#include "engine/ConstructorDatosReporte.h"

// Reports 64 (cash remittance), 76 (item request ticket), 111 (pro-forma)
// and 113 (cash closing): a fixed-width text the program laid out line by
// line in rptTemporal_TextoPlano under one instance, printed in line order.
// The caller deletes the instance's rows as soon as the report service
// returns, so a graphic run reads the lines into its design before it does:
// a print or an export asked later from the viewer still has them.
class RamaTextoPlano : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The instance id and the caller's description.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
