#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class clsDB;
class clsSQLSyntaxEngine;

// Tables that hold an item code without a declared reference to Items, so a
// rename or a merge of codes has to carry them itself. Each list names the
// table and the column with the code; a table that this installation does
// not have is passed over.
struct TablaCodigoItem {
  QString tabla;
  QString columna;
  // Further conditions column = value that limit the rows (pictures of one
  // module and origin).
  QList<QPair<QString, QVariant>> filtro;
  // Rows already on the new code go first (snapshot lines of a code that is
  // no item any more).
  bool borrarNuevoAntes = false;
};

// A table of quantities per key (stock rows, snapshot lines): rows of the
// same key are summed when two codes merge. Key and summed columns that the
// table lacks take no part.
struct TablaCantidadesItem {
  QString tabla;
  QString columna;
  QStringList claves;
  QStringList sumas;
  // The rows carry the text of their cells and the web-sent flag.
  bool stock = false;
};

class TablasCodigoItem {
 public:
  // Moved by a rename, in this order.
  static const QList<TablaCodigoItem>& TrasladosRenombre();
  // Re-pointed by a merge, in this order.
  static const QList<TablaCodigoItem>& ReemplazosUnion();
  // Work tables that a merge clears of the absorbed code.
  static const QList<TablaCodigoItem>& TemporalesUnion();
  // Quantities a merge sums lot by lot.
  static const QList<TablaCantidadesItem>& CantidadesUnion();
  // "C01" to "C36".
  static QStringList Celdas();

  // The columns of the table as the database has them; empty when there is
  // no such table.
  static QStringList Columnas(clsDB& db, const QString& tabla);
  static bool Contiene(const QStringList& columnas, const QString& columna);
  // " AND column = literal ..." for the filter of t.
  static QString CondicionFiltro(const TablaCodigoItem& t, const clsSQLSyntaxEngine& s);
};
