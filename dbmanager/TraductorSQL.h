#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

#include "enumSintaxisSQL.h"

// Turns a statement of the script files, written in SQL Server form, into the
// form of the target database. Only the words of the statement change: text
// between quotes and comments are copied as they are, and type names are
// replaced as whole words, so a column called "IMAGEN" stays "IMAGEN".
class ZEL_DBCNXMANAGER_EXPORT TraductorSQL {
 public:
  enum class Resultado {
    Aceptada,    // the text is the statement to run
    Rechazada,   // the target has no form for the scripts: drop it silently
    Imposible,   // the statement cannot be written for the target: an error
  };

  explicit TraductorSQL(enumSintaxisSQL origen = esSQL_MS) : origen_(origen) {}

  // The statement for the target in `sentencia`; on Imposible `motivo`
  // says why.
  Resultado TraducirSentencia(QString& sentencia, enumSintaxisSQL destino, QString* motivo = nullptr) const;

  // Statements the target needs right after `sentencia` (already in the
  // target's form), in order. A table that has or gains the row-version
  // column RWVS gets a trigger that moves the stamp on every update that did
  // not move it itself, so no write, however it is made, leaves the stamp
  // another station holds still valid. A CREATE TABLE IF NOT EXISTS gets a
  // CREATE TRIGGER IF NOT EXISTS.
  QStringList SentenciasComplementarias(const QString& sentencia, enumSintaxisSQL destino) const;

  // MariaDB refuses a CHECK over a column that a foreign key changes by
  // itself (ON UPDATE CASCADE or SET NULL, ON DELETE SET NULL), so on
  // MariaDB TraducirSentencia leaves such a rule out of its CREATE TABLE and
  // these are the triggers that keep it instead: before every insert and
  // every update they refuse the row the rule refuses, with the error
  // number and text of MariaDB's own CHECK failure, so both read the same.
  // `original` is the statement as the script writes it. A change the
  // foreign key makes itself fires no trigger, as it checks no rule; since
  // it writes a code that exists, it cannot break a rule between codes.
  // Empty for any other statement or target.
  QStringList ReglasComoDisparadores(const QString& original, enumSintaxisSQL destino) const;

  // SQL Server's filtered unique index ("CREATE UNIQUE INDEX x ON t (a, b)
  // WHERE <filter>"): the filter's rows hold distinct keys, the others are
  // free. SQLite takes it as it is (a partial index). MariaDB has no filter
  // on an index, so there TraducirSentencia turns the statement into an
  // invisible virtual column x that holds the keys of the rows the filter
  // takes and NULL for the rest (a unique index lets NULL repeat), and this
  // is the unique index over that column. Both keep IF NOT EXISTS. Empty
  // for any other statement or target.
  QStringList IndiceDeFiltro(const QString& original, enumSintaxisSQL destino) const;

  // Names of the triggers that keep a table's rules on MariaDB.
  static QString NombreDisparadorReglas(const QString& tabla, bool alInsertar) {
    return tabla + (alInsertar ? QStringLiteral("_CK_INS") : QStringLiteral("_CK_UPD"));
  }

  // Name of the trigger that keeps a table's RWVS moving.
  static QString NombreDisparadorSello(const QString& tabla) { return tabla + QStringLiteral("_RWVS"); }

  // False when every statement for that target is dropped.
  bool AceptaDestino(enumSintaxisSQL destino) const {
    return destino == origen_ || (origen_ == esSQL_MS && (destino == esSQL_JetSQL || destino == esSQL_MySQL ||
                                                          destino == esSQL_SQLite));
  }

  // The collation that text columns of MariaDB tables compare with.
  static QString colacionMariaDB() { return QStringLiteral("utf8mb4_unicode_ci"); }

 private:
  enumSintaxisSQL origen_;
};
