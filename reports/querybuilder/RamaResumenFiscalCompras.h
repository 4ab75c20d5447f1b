#pragma once
#include "engine/ConstructorDatosReporte.h"

// Report 48, "Fiscal - SUB Resumen Fiscal": the rows of the purchases book
// (37) in the order of its summary, imports first and then by tax code,
// for the period the book hands it as typed dates; or, when the sales book
// (38) hands it its typed choices (ConsultaLibroVentas), the rows of that
// book by rate caption, customer type and tax. It asks nothing.
class RamaResumenFiscalCompras : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The purchases book's period, or the sales book's choices.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without both dates.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
