#pragma once
#include <QString>

class QComboBox;
class clsDB;

// Fills a combo box from a query.
class CodeJockFunciones {
 public:
  // Rows in the query's order: text from columnaTexto, item data from
  // columnaDato; the extra entry (no item data) goes on top; the first entry
  // is selected. True when the query could be opened, also with no rows.
  static bool LlenarComboCodeJock(QComboBox* combo, clsDB& db, const QString& sql, const QString& columnaTexto,
                                  const QString& columnaDato, bool agregarExtra = false,
                                  const QString& textoExtra = QString());
};
