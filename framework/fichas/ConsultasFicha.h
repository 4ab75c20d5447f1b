#pragma once
#include <QString>

class clsDB;
class clsSQLSyntaxEngine;

// The queries the card framework runs on a card's own table: whether a key
// is stored, the neighbouring key for record navigation and the completions
// of a typed beginning. Table and column names are the cards' own, never
// text a user typed; typed text only ever enters as a literal.
class ConsultasFicha {
 public:
  // "SELECT <campo> FROM <tabla> WHERE <campo> = <codigo>".
  static QString ExisteRegistro(const clsSQLSyntaxEngine& s, const QString& Tabla, const QString& Campo,
                                const QString& Codigo);
  // The first key after (Siguiente) or before ClaveActual, within
  // FiltroExtra when one is given.
  static QString ClaveVecina(const clsSQLSyntaxEngine& s, const QString& Tabla, const QString& Campo,
                             const QString& ClaveActual, bool Siguiente, const QString& FiltroExtra);
  // Values of the column that begin with the typed prefix, found literally
  // (a typed % or _ is no wildcard), in the column's order.
  static QString Autocompletar(const clsSQLSyntaxEngine& s, const QString& Tabla, const QString& Campo,
                               const QString& Prefijo);

  // Runs ClaveVecina: the key found, empty when there is none or the query
  // could not be run.
  static QString BuscarClaveVecina(clsDB& db, const QString& Tabla, const QString& Campo,
                                   const QString& ClaveActual, bool Siguiente, const QString& FiltroExtra);
};
