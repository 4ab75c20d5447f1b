#pragma once
#include "engine/ConstructorDatosReporte.h"

// Report 41, "Inventario - Listado de Ajustes de Inventario": every line of
// every posted stock adjustment of the application's current company in a
// period (and one row per size-pattern row of kind 1), with the
// adjustment's header repeated on each; an adjustment without lines is one
// row with empty line columns. An adjustment whose lines were annulled is
// listed and marked "( A N U L A D O )". Only the period is asked; an
// unattended run takes its day.
class RamaListadoAjustes : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The day of an unattended run.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
