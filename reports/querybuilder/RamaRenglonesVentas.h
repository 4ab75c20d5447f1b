#pragma once
#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class FiltroItems;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// Report 11, "Ventas - Renglones Ventas Realizadas": one row per line of the
// completed, not annulled sales of the report's company (lines annulled or
// removed left out), with its cost, price, discount, net, profit, tax and
// margin over cost, its amounts with its share of its sale's discount and
// taxes. One item (idItem, sent by the caller) or the items
// dialog's filters; the period of the date dialog; and one kind of line:
// every line, lines with a discount, lines whose price was changed by hand
// or lines priced below cost. Cost, profit and margin are NULL for a user
// without right 336.
class RamaRenglonesVentas : public ConstructorDatosReporte {
 public:
  static constexpr const char* kItem = "idItem";

  // The kinds of line of the first question.
  enum class Renglones { Todos = 1, ConDescuento = 2, PrecioModificado = 3, BajoCosto = 4 };

  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The select list, joins and base conditions, before any filter: the
  // listing without item, period or kind. costos: the user may see costs;
  // figuras: the run of the sale lines' figures the amounts come from.
  static void Base(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, bool costos, const QString& figuras,
                   ConsultaListadoReporte& q);
  // The conditions the items dialog chose (class before department, then
  // brand, warehouse and the code range).
  static void CondicionesFiltro(clsZelReportes& reportes, const FiltroItems& f, ConsultaListadoReporte& q);
  // The kind of line's condition and its descriptor line (empty for every
  // line).
  static QString CondicionRenglones(const clsSQLSyntaxEngine& s, Renglones r, ConsultaListadoReporte& q);
  static QString Orden();
};
