#pragma once
#include <QHash>
#include <QString>
#include <QVariantList>

#include <vector>

#include "RepartoRenglonesVenta.h"

class clsDB;
class clsRecordset;
class clsSQLSyntaxEngine;
class clsZelReportes;

// The report figures of sale lines (RptTemporal_RenglonesVenta): for the
// documents a report takes, each line's amount, discounts and tax as
// RepartoRenglonesVenta spreads its document's, under a run id the
// report's query joins on the line. A line whose figures are the ones it
// stores has no row: the query takes the stored ones then, through the
// expressions below. The documents are read with the caller's condition,
// whose values are bound; the rows are written in one transaction, so a
// failed fill leaves none. The run id is registered for removal by the
// caller.
class RenglonesVentaTemporal {
 public:
  // Why a report built on these figures gives nothing when they could not
  // be made.
  static inline const QString kNoCalculadas =
      QStringLiteral("No se pudieron calcular los montos de los renglones de venta del reporte.");

  explicit RenglonesVentaTemporal(clsDB& db) : db_(db) {}

  // The rows of run `instancia` for the sales that meet `condicion`, a
  // condition over the sales table named `alias` (Ventas itself or an
  // alias of it) with a "?" for each of `valores`. Every live line of such
  // a sale counts in its document's spread, whatever the report keeps of
  // them afterwards. False when the sales could not be read or the rows
  // not written.
  bool Llenar(const QString& instancia, const QString& alias, const QString& condicion, const QVariantList& valores);

  // The two reads of the sales of a condition (as for Llenar): their
  // standing lines, sale by sale in the order written, with the sale's
  // discount; and their tax rows.
  static QString ConsultaRenglones(const clsSQLSyntaxEngine& s, const QString& alias, const QString& condicion);
  static QString ConsultaImpuestos(const QString& alias, const QString& condicion);

  // A read of lines whose first six columns are those of
  // ConsultaRenglones: the sale of its current row (added to `documentos`
  // and `orden` the first time), and the row's line.
  static RepartoRenglonesVenta::Documento& DocumentoDe(const clsRecordset& rs,
                                                       QHash<qint32, RepartoRenglonesVenta::Documento>& documentos,
                                                       std::vector<qint32>& orden);
  static RepartoRenglonesVenta::Renglon RenglonDe(const clsRecordset& rs);

  // The tax rows of the sales that meet the condition (as for Llenar), each
  // with its rounding, into those of `documentos` they are of. False when
  // they could not be read.
  bool LeerImpuestos(const QString& alias, const QString& condicion, const QVariantList& valores,
                     QHash<qint32, RepartoRenglonesVenta::Documento>& documentos);

  // The same under a new run id of the report service (its rows go when
  // the service object ends): the id, or empty when the sales could not be
  // read or the rows not written (the database object tells why).
  static QString Corrida(clsZelReportes& reportes, const QString& alias, const QString& condicion,
                         const QVariantList& valores);

  // The join of a query's sale lines (alias `mi`) to the figures of a run
  // under alias `r`: " LEFT JOIN ... ON (r.idInstancia = <instancia> AND
  // ...)", where `instancia` is the run id's mark ("?", its one value the
  // run id) or its literal.
  static QString Union(const QString& mi, const QString& r, const QString& instancia = QStringLiteral("?"));
  // The figures of a line of the query, from its row when it has one.
  static QString Importe(const QString& mi, const QString& r);
  static QString Descuentos(const QString& mi, const QString& r);
  static QString Neto(const QString& mi, const QString& r);
  static QString Impuesto(const QString& mi, const QString& r);
  static QString Total(const QString& mi, const QString& r);

  // The decimals the company currency rounds to (two before a currency is
  // read).
  static int Decimales();

 private:
  clsDB& db_;
};
