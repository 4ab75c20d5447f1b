#pragma once
#include <QString>
#include <QtGlobal>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// The lines of one service order, from one query: the sheets' subreports
// 80 "Servicios - SUB Servicios" (service lines), 82 "Servicios - SUB
// Ventas" (supplies for sale), 81 "Servicios - SUB Insumos" (supplies
// used) and 115 "Servicios - SUB Presupuesto Instalacion" (the budget's
// lines, of every kind), and the documents 120 "Servicios - Ticket de
// Recepción de Servicio" and 121 "Servicios - Hoja de Visita", printed on
// their own. They take the order id "idServicio" (a whole number) and the
// flag "ConPersonal": with it every line gives one row per staff member
// who serves it (once, however many instalments the line has), with that
// member's amounts for the line's quantity. An
// order without lines still gives one row of its own header in 115, 120
// and 121 (with its estimated amount); 80, 81 and 82 give only lines of
// their kind.
class RamaRenglonesServicio : public RamaReporte1 {
 public:
  static constexpr int kTicket = 120;
  static constexpr int kServicios = 80;
  static constexpr int kVentas = 82;
  static constexpr int kInsumos = 81;
  static constexpr int kPresupuesto = 115;
  static constexpr int kHojaVisita = 121;

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of report `numero` for order `idOrden` (bound) after the
  // company's data columns (`camposCompania`, ending with ", ").
  static void Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idOrden, bool conPersonal,
                       const QString& camposCompania, ConsultaListadoReporte& q);
  // The line kind a report lists (0 services, 1 supplies used, 2 supplies
  // for sale); -1 for the reports that list every kind.
  static int TipoLinea(int numero);
};
