#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class TasaImpuesto;
class clsSQLSyntaxEngine;

// Report 117, "Inventario - Lista de Precios por Tag": the prices of one
// price list for the items that carry tags, one row per tag and priced
// unit, with the price plus the default tax beside the plain price (an
// exempt price shows the same amount in both). The list is chosen among
// the lists that are not virtual; closing the choice prepares nothing.
// The factor of the tax is one plus its exact rate, never a money amount
// rounded to cents. Prices are those of the scope's inventory (none: every
// inventory's).
class RamaListaPreciosTag : public RamaReporte1 {
 public:
  static constexpr int kListaPreciosTag = 117;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing of the prices of list `lista` (empty: every list) in
  // inventory `inventario` (empty: every inventory), with the tax of
  // abbreviation `siglas` and rate `tasa`.
  static void Consulta(const clsSQLSyntaxEngine& s, const QString& lista, const QString& inventario,
                       const QString& siglas, const TasaImpuesto& tasa, ConsultaListadoReporte& q);
};
