#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class clsSQLSyntaxEngine;

// Report 62, "Fiscal - Resumen Ventas Impresora Fiscal": the invoices and
// credit notes of the chosen month, one line per day, fiscal printer, Z
// report and tax rate, with their counts, number ranges and the fiscal
// books' tax columns split between contributor and other customers; only
// completed sales and advance collections of the report's company scope.
class RamaResumenImpresoraFiscal : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Takes no value: the month is asked.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The fiscal books' tax columns over Ventas_Impuestos (VI), Documentos
  // (D), Ventas (V) and Clientes (C), each one summed: an annulled invoice
  // that no fiscal printer issued counts nothing, an annulled credit note
  // counts negative; the base and the tax also split by contributor ("cn",
  // TipoCliente 1) and other customers ("nc"). Each column ends with ", ".
  static QString CamposImpuestosFiscales(const clsSQLSyntaxEngine& s);
};
