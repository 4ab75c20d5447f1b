#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

// Report 62, "Fiscal - Resumen Ventas Impresora Fiscal": the invoices and
// credit notes of the chosen month, one line per day, fiscal printer, Z
// report and tax rate, with their counts, number ranges and the fiscal
// books' tax columns (CamposMontosFiscales) split between contributor and
// other customers; only completed sales and advance collections of the
// report's company scope.
class RamaResumenImpresoraFiscal : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Takes no value: the month is asked.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
