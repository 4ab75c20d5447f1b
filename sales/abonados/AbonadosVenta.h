#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The subscriber lines (table Abonados) that the subscriber program keeps
// and the sales sell: the equipment serials or SIM codes still to be sold,
// offered as item codes, and after a validation the lines a sale sold
// marked with it, or those a return took back released. Installations
// without that program have no such table, and then there is nothing to
// offer or mark; the serial rows a link needs come from the serials area,
// and without them only the sheet links a sale.
class AbonadosVenta {
 public:
  // db: null for the application's connection.
  explicit AbonadosVenta(clsDB* db = nullptr) : db_(db) {}

  // What is offered for the subscriber's unsold lines: of each, the first
  // not blank of its decimal serial, hexadecimal serial and SIM codes.
  // With a sheet (1 or more) the sheet's lines, else the subscriber's,
  // oldest acquisition first. Empty when there are none or they cannot be
  // read.
  QStringList SerialesAbonado(const QString& idAbonado, qint32 planilla);

  // After the validation of sale idVenta, outside its transaction. A sale
  // marks with its id the unsold lines of its sheet (1 or more) that are to
  // be invoiced, and the unsold lines of its own customer whose equipment
  // serial (or previous one, or SIM code) it sold, once it is realised and
  // not annulled. A return forgets the information of the serials it took
  // back and, when its affected sale was linked as stored (not by a typed
  // number), releases the lines to be invoiced that that sale had sold.
  // Each statement runs on its own; a failure is told by the database and
  // the next one still runs. False when any failed.
  bool ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla);

 private:
  clsDB& db() const;
  bool Ejecutar(const QString& sql, const QVariantList& valores);
  clsDB* db_;
};
