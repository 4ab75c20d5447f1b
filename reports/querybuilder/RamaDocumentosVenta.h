#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

// The printed sales documents: the point-of-sale invoice (report 1), the
// delivery note (17), the quote (18), the office invoice (19) and the order
// (20). One query gives one row per printed line of the sale, each row
// carrying the line's own columns and, repeated, the company, header,
// customer, document, totals, e-mail and address columns the layouts bind
// by name. The branch asks nothing.
//
// Values it takes, all bound: "idVenta" (the sale), "MonedaExtranjera"
// (amounts in the sale's foreign currency), "TipoEmitido" (the kind of the
// printed document: 0 invoice, 1 delivery note, 2 quote, 4 order, 5 debit
// note, 6 credit note) and the tax engine's constant columns (alias ->
// value), placed right after the company columns.
//
// The serial texts of the lines come from the service's serial table
// (rTemp_MovimientoInventarioSeriales) under this run's instance; when it
// gives no instance the serial column is NULL and the document still
// prints.
class RamaDocumentosVenta : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False (nothing composed) when the values are not the declared ones, the
  // sale does not exist, or a foreign-currency document's sale has no
  // exchange factor (told to the user).
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The report number of a key this branch prepares, else -1.
  static int NumeroReporte(const QString& modulo, const QString& clave);
};
