#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The tables whose rows an answer of the service may bring, and the columns
// by which each row is found: the one catalogue the record application asks
// before it writes a received row.
class SincronizacionYTransporte {
 public:
  // Kinds of key columns: compared as a text literal or as a number.
  enum TipoClave : qint32 { ClaveTexto = 0, ClaveNumero = 1 };

  // True when the table (any case) is in the catalogue; the two lists are
  // then its key columns in order and their kinds. False for any other
  // table, the lists left as they were.
  static bool ClavesTabla(const QString& tabla, QStringList& columnas, QList<qint32>& tipos);
};
