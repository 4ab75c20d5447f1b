#pragma once
#include <QDateTime>
#include <QString>

struct ContextoReporteTemporal;

// The starting rows of a movement summary run: one row per item and unit
// with the quantity on hand now in the current inventory, per warehouse or
// with every warehouse merged under "GEN", and, where the chosen daily
// snapshot has lines for that item, unit (and warehouse), the snapshot's
// quantity and time as the starting point ("Inst"); the others keep "Def".
// Runs on the generation window's worker, inside its transaction.
class CantidadesInicialesTemporal {
 public:
  // Fills the run's rows of the movement summary table. CodigoInstantanea is
  // the snapshot's Codigo (a whole number as text). General merges the
  // warehouses. True when every statement ran; false when one failed (the
  // error noted in c.Errores), the code is not a number or the user
  // cancelled.
  static bool PrepararCantidadesIniciales(ContextoReporteTemporal& c, const QString& idInstancia,
                                          const QDateTime& FechaPartida, const QString& CodigoInstantanea,
                                          bool General);

  // The movement summary table the run fills: the context's table when it
  // names that one (or names none); empty, with a note in c.Errores, for any
  // other name, which never becomes SQL.
  static QString TablaDeLaCorrida(ContextoReporteTemporal& c);
};
