#pragma once
#include <QString>

#include "ConsultaVentasItems.h"
#include "PeticionVentasItems.h"

class IIntervalos;
class clsDB;
class clsReporteTemporal;

// The sales items table of the sales listings by item (reports 9, 44, 47
// and 86): the sale lines of a period summed per item, unit, price list,
// unit price, size pattern and sign of the quantity (and per seller and
// line category when asked), one row of RptTemporal_CantidadItems per sum
// with its readable size breakdown, under a run id the report's query
// selects. Every question (items filter, listing options, kind of sales,
// fiscal printers) is asked first, before anything is written; the run's
// id is registered for removal before its first row and its rows are
// written in one transaction, so a failed fill leaves none. A user bound to
// fixed warehouses sees those only, also when the listing names one; when
// the user's warehouses cannot be read the listing is refused.
class VentasItemsTemporal {
 public:
  // intervalos asks the items filter and the listing options; null takes
  // the report library's dialogs.
  VentasItemsTemporal(clsReporteTemporal& temporal, clsDB& db, IIntervalos* intervalos = nullptr);

  // The run id, or empty when a question was declined or nothing could be
  // built (the database object shows a database error; Motivo() says why
  // the others gave nothing). The request's in-and-out members get the
  // answers: the descriptor, the sort fragment, the grouping, the line
  // category and the summary-only choice.
  QString rTemp_VentasItems(PeticionVentasItems& p);

  // The fill alone, from typed answers already given: a new id, the
  // summing query, the size breakdowns, then the rows in one transaction
  // with the id registered before the first of them. Empty when any step
  // fails (no row is left).
  QString Llenar(const ConsultaVentasItems& consulta);

  // Why the last call built nothing without a database error to show (a
  // question asked inside a transaction, the user's warehouses unreadable);
  // empty after a success or a user's own cancel.
  const QString& Motivo() const { return motivo_; }

 private:
  clsReporteTemporal& temporal_;
  clsDB& db_;
  IIntervalos* intervalos_;
  QString motivo_;
};
