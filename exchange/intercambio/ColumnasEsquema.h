#pragma once
#include <QHash>
#include <QSet>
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
    // Lower-case column name -> decimals of a decimal column ("(19, 8)").
    QHash<QString, int> escalas;
    // Lower-case names of the columns declared NOT NULL.
    QSet<QString> noNulas;
  };

  // The identity column of the table (names compared without regard to
  // case), as the script writes it; empty when it has none.
  static QString Identidad(const QString& tabla);
  // The declared type of a column, lower case; empty when unknown.
  static QString TipoDeclarado(const QString& tabla, const QString& columna);
  // The decimals a decimal column keeps; -1 when not declared with them.
  static int Escala(const QString& tabla, const QString& columna);
  // False for a column declared NOT NULL; true for any other (or unknown).
  static bool AdmiteNulo(const QString& tabla, const QString& columna);

  // The tables that the given script texts declare, by lower-case name.
  static QHash<QString, Tabla> Leer(const QStringList& textos);
};
