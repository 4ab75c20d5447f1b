#pragma once
#include <QList>
#include <QString>

#include "textocompleto/clsFTS.h"

class clsDB;

// The item search of the price checker: the items whose description,
// second description, factory reference, brand or department hold any
// word typed, best first, at most kMaximo of them. Full text where the
// engine has it installed (SQL Server's CONTAINSTABLE, MariaDB's FULLTEXT,
// SQLite's FTS5), LIKE over the same columns elsewhere; what a user types
// reaches the SQL only escaped. Inactive and hidden items are listed too:
// choosing one reports it as not found.
class BusquedaItemsPrecio {
 public:
  static constexpr int kMaximo = 30;
  // Shorter texts (after trimming) are not searched.
  static constexpr int kLargoMinimo = 3;

  struct Resultado {
    QString idItem;
    QString Texto;  // description, second description, reference, brand, department
  };

  // Whether full text is installed is asked once per object; without
  // textoCompleto the search is LIKE alone and no full-text index is ever
  // created.
  explicit BusquedaItemsPrecio(clsDB& db, bool textoCompleto = true)
      : db_(db), fts_(db), textoCompleto_(textoCompleto) {}

  // True when the search ran (the results replace r); false, leaving r as
  // it was, for a text too short and for a query that could not be run.
  // An empty r with true: nothing of the text could be searched or
  // nothing matched.
  bool Buscar(const QString& texto, QList<Resultado>& r);

  // The statement Buscar runs; empty when there is nothing to search.
  QString Consulta(const QString& texto);

 private:
  clsDB& db_;
  clsFTS fts_;
  bool textoCompleto_;
};
