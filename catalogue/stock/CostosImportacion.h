#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "stock/typeDatosImportacion.h"
#include "typeCostoImportacion.h"

class clsDB;
class clsRecordset;

// The landed cost of imported goods: the formulas over an import-cost
// record, and how the record is read from and set on the rows that carry it
// (ledger rows of document lines, cost rows of item units and lots, item
// units, document headers). Rows are only set here; the caller saves them.
class CostosImportacion {
 public:
  // Customs value, tariff and the two national taxes recomputed from the
  // unit cost. Normally the customs value and tariff round to the company
  // currency's decimals and the taxes are truncated to cents; unrounded
  // keeps the four decimals of the products (spreading a document's costs
  // over its lines).
  static typeCostoImportacion CalcularCostoImportacion(const typeCostoImportacion& r, bool sinRedondeo,
                                                       int decimalesMoneda = 2);
  // Unit cost converted with the customs factor (or the purchase's) plus
  // tariff and taxes; commissions are not part of it.
  static Monto CostoNacionalizado(const typeCostoImportacion& r, bool usarFactorAduana,
                                  TasaImpuesto* factorUsado = nullptr);
  static Monto TotalImpuestosImportacion(const typeCostoImportacion& r);
  static Monto CostoAduanaTotal(const typeCostoImportacion& r);
  static Monto TotalConceptosReembolsables(const typeDatosAgenteAduanal& a);

  // The record of the item unit and lot in the inventory (the current one
  // when empty): the lot row read as a cost row from the empty record of
  // the item's foreign currency, imported when the item's origin is 1, at
  // the item's purchase factor. No such lot, or a query that failed (left
  // in the database's last error), gives a record of zeros throughout, not
  // the empty record's defaults.
  static typeCostoImportacion CostoImportacionItem(const QString& item, const QString& unidad, const QString& capa,
                                                   clsDB& db, const QString& inventario = QString());

  // The record of the current row, starting from the empty record given.
  // A ledger row carries its customs figures; an item unit or lot row has
  // them computed unrounded from its unit cost. Settings the row lacks keep
  // the empty record's values; a required column missing or empty is an
  // error (false, with its text in *error).
  static bool LeerCostoImportacionRenglonRs(const clsRecordset& rs, bool esMovimiento,
                                            const typeCostoImportacion& vacio, typeCostoImportacion& r,
                                            QString* error = nullptr);
  // Sets the columns of each row given (null: not given). A row that is not
  // open or lacks a column fails with the column's name in *error.
  static bool EscribirCostoImportacionRenglonRs(clsRecordset* unidadItem, clsRecordset* costo,
                                                clsRecordset* movimiento, const typeCostoImportacion& r,
                                                const Monto& cantidad, QString* error = nullptr);

  // The import header of a document row.
  static bool LeerDatosImportacionRs(const clsRecordset& rs, typeDatosImportacion& d, QString* error = nullptr);
  static bool EscribirDatosImportacionRs(clsRecordset& rs, const typeDatosImportacion& d, QString* error = nullptr);
};
