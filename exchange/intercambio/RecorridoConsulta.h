#pragma once
#include <QString>
#include <QVariantList>

#include <functional>

class clsDB;
class clsRecordset;

// The walk the record writers of the exchange share: a query with its
// values bound, one call per row, and a yield to the user interface every
// so many rows and once at the end.
class RecorridoConsulta {
 public:
  static constexpr int kFilasEntreCesiones = 101;

  // False when the query failed or a row's call did (the walk stops there).
  static bool Recorrer(clsDB& db, const QString& sql, const QVariantList& parametros,
                       const std::function<bool(clsRecordset&)>& porFila, const std::function<void()>& ceder);
};
