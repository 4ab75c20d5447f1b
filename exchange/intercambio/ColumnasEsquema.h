#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// What the shipped schema scripts declare of each table's columns that the
// drivers do not tell alike: the identity (auto-increment) column, which
// SQLite's driver never names, and the columns declared as dates, which
// SQLite keeps as text. Read once per process from the scripts' folder.
class ColumnasEsquema {
 public:
  struct Tabla {
    QString identidad;
    // Lower-case column name -> declared type, lower case ("datetime").
    QHash<QString, QString> tipos;
  };

  // The identity column of the table (names compared without regard to
  // case), as the script writes it; empty when it has none.
  static QString Identidad(const QString& tabla);
  // The declared type of a column, lower case; empty when unknown.
  static QString TipoDeclarado(const QString& tabla, const QString& columna);

  // The tables that the given script texts declare, by lower-case name.
  static QHash<QString, Tabla> Leer(const QStringList& textos);
};
