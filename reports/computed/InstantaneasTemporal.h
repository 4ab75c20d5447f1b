#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include "numeros/Monto.h"

struct ContextoReporteTemporal;

// The two snapshot look-ups of the fiscal ledger: the first daily snapshot
// taken inside a period, and what one item and unit held in the newest
// snapshot on or before a day. Both read the snapshots of the run's
// inventory only (c.Inventario) and run on the builder's connection;
// a failed statement is noted in c.Errores, never shown.
class InstantaneasTemporal {
 public:
  // The oldest snapshot taken on or after Desde's day and before the day
  // after Hasta's. When there is one: true, Codigo its code and Desde its
  // date and time. Otherwise false with both unchanged; Exito (when given)
  // tells a query that could not run from one that found nothing.
  static bool PrimeraInstantaneaDelPeriodo(ContextoReporteTemporal& c, QDateTime& Desde, const QDateTime& Hasta,
                                           qint32& Codigo, bool* Exito = nullptr);

  // The quantity of one item and unit, every warehouse and cost layer of
  // it summed, in the newest snapshot whose day is on or before Dia and
  // that holds a line for it. Costo and Cantidad are set to zero first;
  // Costo stays zero. Cantidad is the total as a whole number, halves to
  // even; Total (when given) the exact total, for a balance carried from
  // it. None found: true with zeros. False only when a query could not run
  // (or the total does not fit a 32-bit whole number).
  static bool CantidadInstantaneaAlDia(ContextoReporteTemporal& c, const QDate& Dia, const QString& idItem,
                                       const QString& idUnidad, Monto& Costo, qint32& Cantidad,
                                       Monto* Total = nullptr);
};
