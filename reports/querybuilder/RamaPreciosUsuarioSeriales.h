#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class ParametrosReporte;
class TasaImpuesto;
class clsSQLSyntaxEngine;

// Report 16, "Precios - Lista de Precios Usuario": the prices the price
// adjustment window has just adjusted, each beside its former price and
// cost, with the default tax on every price that is not exempt, ordered by
// brand and department. The window sends its selection as values
// (inventory, list, department or class, brand, a warehouse that holds the
// item, a code range) and the description that heads the list; the
// selection is the adjustment's own: the principal unit of each item in
// its default layer.
//
// Report 54, "Inventario - Listado de Seriales": the serial rows the serial
// browser stored under one instance of RptTemporal_SerialesMostrar,
// optionally of one item, on the design it shares with report 56.
//
// Neither asks anything nor adds a company condition: the callers' values
// are the whole selection.
class RamaPreciosUsuarioSeriales : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, when the values do not make a listing.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The price list of a selection; factor is 1 plus the default tax's rate.
  static void ConsultaPrecios(const ParametrosReporte& p, const TasaImpuesto& factor, const clsSQLSyntaxEngine& s,
                              ConsultaListadoReporte& q);
};
