#pragma once
#include <QString>
#include <QtGlobal>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Reports 78 "Servicios - Orden de Servicio", 79 "Servicios - Cotización de
// Servicio" and 114 "Servicios - Presupuesto Instalacion": one service
// order printed as a customer document. The order id comes as
// "idServicio" (a whole number); nothing is asked. The header row is the
// order with its customer and salesperson; the order's lines come in
// subreports prepared through builder I before the header is left:
//   78, 79   SR1: 80 services, SR2: 82 supplies for sale, SR3: 81 supplies
//            used (SR3 shown on the order sheet only);
//   114      SR1: 115 the installation budget lines.
// The order sheet and the budget list each line's staff, the quotation
// does not (the supplies used never do). The run's other slots are
// emptied first. When any subreport cannot be created or prepared, every
// slot of the run is emptied and the report declines.
class RamaHojaServicio : public RamaReporte1 {
 public:
  static constexpr int kOrden = 78;
  static constexpr int kCotizacion = 79;
  static constexpr int kPresupuesto = 114;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The header row of order `idOrden` (bound), with the order's totals
  // already read as constant columns (`totales`, as
  // clsZelReportes::Srv_TotalesServicios gives them).
  static void Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idOrden, const QString& totales,
                       ConsultaListadoReporte& q);

  // The whole percent of a fraction column (0.125 is 12), rounded half to
  // even on its ten-thousandths, as the dialect's integer.
  static QString PorcentajeEntero(const clsSQLSyntaxEngine& s, const QString& fraccion);
};
