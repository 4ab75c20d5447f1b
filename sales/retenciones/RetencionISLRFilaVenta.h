#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "encabezado/RetencionISLRVenta.h"

class clsDB;
class clsRecordset;

// A sale's income-tax withholding in its row of Ventas, the columns that
// begin with RetISLR_. A sale without withholding stores 0 withheld and
// Null in the eight other columns.
class RetencionISLRFilaVenta {
 public:
  // The withholding of the sale's row. It applies only when the row names
  // its concept, the beneficiary's kind and domicile, and the withholding
  // tables know that concept (its description then filled in); the stored
  // base, rate, amount and subtrahend are taken as stored (Null as 0), the
  // voucher only when its number is not 0. False, with r left as it was
  // and *motivo telling why, when the concept could not be looked up: a
  // sale is never loaded without a withholding it has.
  static bool Leer(clsDB& db, const clsRecordset& rs, RetencionISLRVenta& r, QString* motivo = nullptr);

  // The nine columns, in the order of Valores.
  static const QStringList& Columnas();
  // Their values for bound statements.
  static QVariantList Valores(const RetencionISLRVenta& r);
  // Sets them on an updatable row; the caller updates it.
  static void Escribir(clsRecordset& rs, const RetencionISLRVenta& r);
};
