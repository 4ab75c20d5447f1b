#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

class clsDB;
class clsRecordset;
class clsSQLSyntaxEngine;

// Copies the rows a query returns on one connection into a table of
// another, matching existing rows by key columns (see CopiaRegistros, which
// does the copying). Column lists come as lists of variants; anything that
// is not a list counts as an empty one.
//
// The copy is one transaction on the destination: a failure half way
// leaves the destination as it was (inside a transaction the caller holds
// on the destination, that transaction is the caller's to roll back). The
// failure is shown once the transaction is over; inside the caller's it is
// left in Error() for the caller to show after its rollback.
class CopiarRS {
 public:
  // propia: this program's own connection (the application's when null).
  explicit CopiarRS(clsDB* propia = nullptr);

  // True when every source row was processed. tiposClaves (0: text key;
  // anything else: numeric) only matter to CondicionClave: values are
  // bound. otraSintaxis is the other connection's SQL builder and is not
  // used here. inverso: from the other database into this one. A fixed
  // value of empty text writes Null. soloNuevos leaves existing rows alone;
  // borrarAntes (without soloNuevos) deletes the matching rows and inserts
  // them afresh. ultimaIdentidad takes the identity given to the last row
  // inserted when identidad names one.
  bool CopiarRegistros(const QString& consultaOrigen, const QString& tablaDestino, const QVariant& claves,
                       const QVariant& tiposClaves, clsDB& otraDB, const clsSQLSyntaxEngine* otraSintaxis,
                       const QString& identidad, qint64& ultimaIdentidad, bool inverso,
                       const QVariant& camposFijos = {}, const QVariant& valoresFijos = {}, bool soloNuevos = false,
                       bool borrarAntes = false);

  const QString& Error() const { return error_; }

  // The list's last index; -1 when it is no list or is empty.
  static qint32 LimiteArreglo(const QVariant& arreglo);
  // The source row's value of the column, or its fixed value when the
  // column is one of the fixed ones (whatever the letter case).
  static QVariant ValorCampo(const clsRecordset& rs, const QString& campo, const QVariant& camposFijos,
                             const QVariant& valoresFijos);
  // "a = 'x' AND b = 5" for the source row's keys, built with the
  // destination's builder: text keys as SQL strings, numeric ones as
  // numbers (a value that is no number is written as a string), a Null as
  // "IS NULL". Empty without keys; what was built so far when a key column
  // is missing from the source.
  static QString CondicionClave(const clsRecordset& rs, const QVariant& claves, const QVariant& tiposClaves,
                                const QVariant& camposFijos, const QVariant& valoresFijos,
                                const clsSQLSyntaxEngine& sintaxis);
  // The text is one of the list's elements, compared exactly.
  static bool EnLista(const QString& texto, const QVariant& arreglo);

 private:
  clsDB* propia_;
  QString error_;
};
