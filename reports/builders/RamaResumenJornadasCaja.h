#pragma once
#include <QDateTime>

#include "engine/AlcanceCompania.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 124, "Caja - Resumen Jornadas Caja": one line per closed cash day
// of the report's company and branch whose closing falls in the period
// asked, with the money of its movements split by payment form (cash,
// debit card, credit card, the others), by what moved it (sales,
// purchases, payments on account, payments of accounts) and how many of
// each there were. Opening, closing and cash-withdrawal movements and
// annulled ones are left out. On request the entries and the exits of a
// day show on two lines, entries first. A sale paid with two movements
// counts once (purchases and payments alike).
class RamaResumenJornadasCaja : public RamaReporte1 {
 public:
  static constexpr int kResumen = 124;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The summary of the cash days closed from desde to hasta (whole days),
  // on the company and branch of the scope (none: every company), one line
  // per day or, with separar, one per day and direction.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                       const QDateTime& hasta, bool separar, ConsultaListadoReporte& q);
};
