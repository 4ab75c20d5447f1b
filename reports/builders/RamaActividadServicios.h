#pragma once
#include <optional>

#include <QString>
#include <QtGlobal>

#include "IIntervalos.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Reports 84 "Servicios - Actividad Personal" (what each staff member
// earned per service line and instalment, paid or pending), 91
// "Servicios - Relación de Servicios" (the invoiced instalments with their
// costs and the split of the profit) and 106 "Servicios - Relación de
// Insumos" (the supplies each service line consumed). Each asks a period
// and then the services filter, whose condition (on columns of our own
// naming) follows the validity of the orders in the WHERE; each listing
// is ordered by the groups of its design. Report 84 given one service
// order (idServicio) lists only that order and asks no question: each
// server on a page of its own, the patient shown.
class RamaActividadServicios : public RamaReporte1 {
 public:
  static constexpr int kActividadPersonal = 84;
  static constexpr int kRelacionServicios = 91;
  static constexpr int kRelacionInsumos = 106;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of the report with the services filter's condition (empty:
  // none) and, for report 84, the one order it is limited to.
  static ConsultaListadoReporte Consulta(const clsSQLSyntaxEngine& s, int numero, const QString& filtro,
                                         std::optional<qint64> orden = std::nullopt);
  // The columns and preset the services filter composes its condition on
  // for the report: always the fixed ones of its query.
  static IIntervalos::CamposServicios CamposFiltro(int numero);
};
