#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsReporteTemporal;

// The serial texts of a sale's document lines (reports 1, 17, 18, 19 and
// 20): one row of RptTemporal_Seriales per line that requires serials,
// under the run's instance id, which the document's query joins on the
// line's movement id. The caller names the sale by its id only; every
// value reaches SQL bound. A run's rows are written in one transaction, so
// a failed fill leaves none.
class SerialesTemporal {
 public:
  // modoSerial: the document layout of serials (DOCMODOSER, read by the
  // report service when it is created).
  SerialesTemporal(clsDB& db, clsReporteTemporal& temporal, qint32 modoSerial);

  // A new run id, registered for removal before the first row, and the rows
  // of the sale's lines under it. The id also when no line requires
  // serials; empty when the lines could not be read or written.
  QString rTemp_MovimientoInventarioSeriales(qint32 idVenta);

  // The rows of the sale's lines under an id its owner has already
  // registered. False (and no row) when a read or a write failed; the
  // database object shows the error once no transaction is open.
  static bool Llenar(clsDB& db, const QString& IdInstancia, qint32 idVenta, qint32 modoSerial);

 private:
  clsDB& db_;
  clsReporteTemporal& temporal_;
  qint32 modoSerial_;
};
