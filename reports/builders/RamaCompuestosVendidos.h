#pragma once
#include <QDateTime>
#include <QString>

#include "querybuilder/FragmentoConsultaReporte.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;

// Report 126, "Ventas - Articulos Compuestos Vendidos": how many units of
// each simple item left inside the composite items sold in a period, one
// line per component, composite and component quantity per composite unit,
// with how many composites were sold and the component units that makes.
// Only valid, not annulled movements of realised, not annulled sales of the
// report's inventory count. The period is typed as dates or taken from one
// cash day; a cash day also limits the sales to the ones its register took.
class RamaCompuestosVendidos : public RamaReporte1 {
 public:
  static constexpr int kCompuestos = 126;

  // The period the user gave: its moments (hasta is the first moment left
  // out), the register of a cash day (empty for dates typed by hand) and
  // its description.
  struct Periodo {
    QString descriptor;
    QDateTime desde, hasta;
    QString caja;
  };

  bool Preparar(LlamadaReporte1& llamada) override;

  // Asks how the period is given: as dates (whole days, hasta the day after
  // the last) or as one cash day (from its opening up to and including its
  // closing, or up to now for a day still open, and its register). False,
  // with nothing set, when the question, the cash day or the dates were
  // declined.
  static bool PedirIntervaloFechasJornadas(LlamadaReporte1& llamada, Periodo& periodo);
  // "Jornada Caja desde el <opening> hasta el <closing>" in the program's
  // date format.
  static QString DescriptorJornada(const QDateTime& apertura, const QDateTime& cierre);

  // The composites sold in the period, in the inventory given (empty:
  // every inventory), only of the sales the register's condition keeps
  // (" AND ..." on V.idVenta; empty: every register); by component, unit,
  // quantity and composite.
  static void Consulta(const QString& inventario, const Periodo& periodo, const FragmentoConsultaReporte& caja,
                       ConsultaListadoReporte& q);
};
