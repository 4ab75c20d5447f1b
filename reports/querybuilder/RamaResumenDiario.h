#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include "RamaReporte1.h"
#include "SubreporteReporte1.h"

class clsZelReportes;

// Report 5, "Diario - Resumen diario de ventas": the daily management
// summary of a shop. Its design has no data of its own; it shows eleven
// sections, each a subreport in one of the run's slots, one under the
// other:
//   slot  1  4   sales totals (always shown)
//   slot  2  30  sales by user or manager
//   slot  3  8   sales by salesperson
//   slot  4  60  payments received on account
//   slot  5  6   cash operations
//   slot  6  7   payment forms
//   slot  7  69  bank movements
//   slot  8  42  cash flow of the sales (shown when the user asks for it)
//   slot  9  57  sales by department
//   slot 10  101 sales by department class (prepared by builder II)
//   slot 11  10  event log
// The branch asks which sections to show, whether the period is typed by
// hand or taken from a cash day, and, for a period typed by hand, one cash
// register when there is some register besides "DEF". Every section gets
// the period, whether it is a cash day's exact one, and the register as
// typed values (PeriodoSeccionResumen); the event log also gets the day
// count. A cancelled question, a declined period or any section not
// prepared ends the report with nothing left in the slots.
class RamaResumenDiario : public RamaReporte1 {
 public:
  // The keys of the sections in slot order (slot 1 first).
  static QList<int> Secciones();
  // The section that also takes the day count.
  static constexpr int kSeccionEventos = 10;

  bool Preparar(LlamadaReporte1& llamada) override;

  // What the user chose of the period: its moments, whether they are a
  // cash day's exact opening and closing, the register (empty: every one)
  // and the description of the period.
  struct Periodo {
    QDateTime desde, hasta;
    bool exacto = false;
    QString caja;
    QString descriptor;
  };

  // The eleven subreports of a period, in slot order, each with its typed
  // values and its captions asked for.
  static QList<SubreporteReporte1> Subreportes(const Periodo& periodo);
  // The run's filter description: the period, and the register on a line
  // of its own when one was chosen.
  static QString Descripcion(const Periodo& periodo);

 private:
  // Whether some register other than "DEF" exists (false when the probe
  // fails: nothing to choose from).
  static bool HayOtrasCajas(clsZelReportes& reportes);
  // A Yes/No question; No in express mode or while a transaction is open.
  static bool Preguntar(clsZelReportes& reportes, const QString& texto);
};
