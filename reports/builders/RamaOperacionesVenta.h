#pragma once
#include <QDateTime>
#include <QString>

#include "engine/AlcanceCompania.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 122, "Ventas - Listado de Operaciones de Venta": the sales of the
// report's company created in a period, one group per sale (customer,
// documents, salesperson, ambient and table, notes, the voiding mark) with
// every line, in the state the user picks: valid, voided after validation
// or voided before it. It asks the period, then the state; declining
// either prepares nothing. A sale without lines is listed once; a line's
// size cells are its moved ones only (kind 1), and each document column
// names the sale's first document of its kind, so no line repeats.
class RamaOperacionesVenta : public RamaReporte1 {
 public:
  static constexpr int kListado = 122;

  // The three answers of the state question.
  enum class Estado { Validas = 1, AnuladasDespues = 2, AnuladasAntes = 3 };

  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing of the sales created from desde to hasta (whole days) in
  // that state, on the company of the scope (none: every company), ordered
  // by sale and line.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                       const QDateTime& hasta, Estado estado, ConsultaListadoReporte& q);
  // The line the state adds to the filter description.
  static QString DescripcionEstado(Estado estado);
};
