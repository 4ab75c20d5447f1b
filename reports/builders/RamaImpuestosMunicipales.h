#pragma once
#include <QDateTime>
#include <QString>

#include "engine/AlcanceCompania.h"
#include "querybuilder/FragmentoConsultaReporte.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 73, "Fiscal - Listado Impuestos Municipales": the net sales of a
// period by department, for the departments that carry a municipal tax
// rate in the company, with the tax of each. Asks the period and the
// fiscal printers. A sale counts once, with its valid, standing lines,
// when it was completed or paid in advance, is not annulled, was created
// in the period and has an invoice or a credit note that passes the
// printers' filter, each line's net with its share of its sale's discount;
// a department with a rate and no such sales still gives
// its row. Each company and branch's departments take that company and
// branch's sales only.
class RamaImpuestosMunicipales : public RamaReporte1 {
 public:
  static constexpr int kImpuestosMunicipales = 73;

  bool Preparar(LlamadaReporte1& llamada) override;

  // filtroImpresoras: the printers' filter over the documents under the
  // alias D (" AND (...)", made of the dialect's literals), or empty.
  // The sales whose lines' figures it reads, over alias V.
  static FragmentoConsultaReporte Ventas(const clsSQLSyntaxEngine& s, const QDateTime& desde, const QDateTime& hasta);
  // The lines' nets from run `figuras` of the sale lines' figures: each
  // with its share of its sale's discount.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                       const QDateTime& hasta, const QString& filtroImpresoras, const QString& figuras,
                       ConsultaListadoReporte& q);
};
