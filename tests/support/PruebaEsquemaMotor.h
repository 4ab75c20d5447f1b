/*
 * Builds or upgrades a database with the program's script runner and turns its structure into
 * sorted text lines. An upgrade test copies the scripts aside, edits the copies into an older
 * layout, runs them through an `ejecutor` on that folder, and then calls `actualizar`, which uses
 * the shipped scripts on the same connection. The lists that `estructura` gives for the upgraded
 * and the new database can then be compared directly, provided both come from the same engine and
 * the same `conReglas`.
 */
#pragma once
// A schema test on each engine: the shipped scripts run on a blank
// database, statements and reads of the test's own, and a description of
// every table (columns, computed columns, keys, indexes, rules, triggers) as
// the engine itself gives it, so that an upgraded database can be compared
// with a new one line by line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

#include "EjecutorAccionesSQL.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"
#include "UltimaVersionEsquema.h"

class PruebaEsquemaMotor : public PruebaConMotor {
 protected:
  // A file that cannot be opened reads as empty text, the same as an empty file.
  static QString leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // Takes out of `texto` what `patron` finds (it must find it: a script
  // that changed shape must change its test too), putting `por` in its place.
  static ::testing::AssertionResult quitar(QString& texto, const char* patron, const QString& por = QString()) {
    // The dot also matches line breaks, so one pattern can span several lines of a script. Every
    // match is replaced, not just the first, and `por` may refer to captured groups, as in \1.
    const QRegularExpression re(QString::fromUtf8(patron), QRegularExpression::DotMatchesEverythingOption);
    if (!re.match(texto).hasMatch()) return ::testing::AssertionFailure() << "not in the script: " << patron;
    texto.replace(re, por);
    return ::testing::AssertionSuccess();
  }

  // The runner holds the test's connection, so it goes before the base closes the database.
  void TearDown() override {
    creador_.reset();
    PruebaConMotor::TearDown();
  }

  // A new database from the shipped scripts.
  void crearNueva() {
    // Kept in a member rather than a local, so a test can still question the runner after the
    // creation.
    creador_ = ejecutor(UbicacionScripts::Carpeta());
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  // The shipped scripts copied aside, for a test to turn them back into an
  // older layout (`cambiar`); the folder, ending in '/'.
  // `sin`: scripts left out.
  QString copiarGuiones(const QStringList& sin = {}) {
    const QString origen = UbicacionScripts::Carpeta();
    // Names are simply added to `origen`, which must therefore end in '/' as well.
    const QString c = antigua_.path() + u'/';
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (!sin.contains(n)) EXPECT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    return c;
  }
  // Works on the copies only, so `copiarGuiones` comes first. The text is read whole and changed
  // in memory before the file is truncated and written again.
  void cambiar(const char* archivo, const std::function<void(QString&)>& f) {
    const QString ruta = antigua_.path() + u'/' + QLatin1String(archivo);
    QString t = leer(ruta);
    f(t);
    QFile s(ruta);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(t.toUtf8());
  }
  // The database upgraded by the shipped scripts, to their last version.
  void actualizar() {
    // A runner of its own, apart from `creador_`, so its log and last error speak of the upgrade
    // alone.
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_EQ(e->LeerVersionDB(), UltimaVersionEsquema());
  }

  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->Desatendido = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // For statements the engine may refuse: the outcome is returned and no test failure is recorded,
  // unlike `sql`.
  bool intentar(const char* s) { return QSqlQuery(db()).exec(QString::fromUtf8(s)); }
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  // Expects at least one row and reads the first. After a failure the test goes on with "NULL",
  // because the value is then invalid and counts as null.
  QString texto(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(s)) && q.next()) << s << ": " << q.lastError().text().toStdString();
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
  QVariant valor(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(s)) && q.next()) << s << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // Each row becomes one string: the values 1, null and x give "1|NULL|x". A stored text "NULL"
  // looks the same as a null.
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  QStringList filas(const char* consulta) { return filas(QString::fromUtf8(consulta)); }

  // Every table with its columns (computed ones too), keys, indexes, rules
  // and triggers, one line each, in a fixed order. `conReglas` false leaves
  // out the check rules (a table whose computed columns SQLite writes
  // inside its definition).
  QStringList estructura(bool conReglas = true) {
    QStringList r;
    if (motor() == MotorPrueba::SQLite) {
      const QStringList tablas =
          filas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                               "ORDER BY name"));
      for (const QString& t : tablas) {
        // table_xinfo is used because table_info leaves out generated columns; `hidden` tells them
        // from ordinary ones.
        QStringList columnas = filas(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM "
                                                    "pragma_table_xinfo('%1')")
                                         .arg(t));
        // Sorted by text, so a column's position does not count: an upgrade adds columns at the
        // end of a table where a new script may have them in the middle.
        columnas.sort();
        for (const QString& c : columnas) r << t + QStringLiteral(" col ") + c;
        QStringList llaves = filas(QStringLiteral("SELECT \"table\", \"from\", \"to\", on_update, on_delete FROM "
                                                  "pragma_foreign_key_list('%1')")
                                       .arg(t));
        llaves.sort();
        for (const QString& k : llaves) r << t + QStringLiteral(" fk ") + k;
        // Origin 'c' keeps the indexes made by CREATE INDEX and drops those SQLite makes itself
        // for primary keys and UNIQUE rules.
        const QStringList indices = filas(
            QStringLiteral("SELECT name, \"unique\", partial FROM pragma_index_list('%1') WHERE origin = 'c' ORDER BY name")
                .arg(t));
        // `i` holds name, unique and partial, so its first section is the index name. The columns
        // keep their order within the index, since that order matters: an index X on a and b ends
        // as "X|0|0|a,b".
        for (const QString& i : indices)
          r << t + QStringLiteral(" ix ") + i + u'|' +
                   filas(QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno")
                             .arg(i.section(u'|', 0, 0)))
                       .join(u',');
        const QString definicion = filas(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(t)).value(0);
        auto calculadas = QRegularExpression(QStringLiteral(R"(\w+ [^,]*GENERATED ALWAYS AS \(.*?\) (STORED|VIRTUAL))"),
                                             QRegularExpression::DotMatchesEverythingOption)
                              .globalMatch(definicion);
        while (calculadas.hasNext()) r << t + QStringLiteral(" calc ") + calculadas.next().captured(0).simplified();
        if (conReglas) {
          auto reglas =
              QRegularExpression(QStringLiteral(R"(CONSTRAINT\s+(\w+)\s+CHECK\s*(\(.*?\))\s*[,)]\s*(CONSTRAINT|\)))"),
                                 QRegularExpression::DotMatchesEverythingOption)
                  .globalMatch(definicion);
          while (reglas.hasNext()) r << t + QStringLiteral(" ck ") + reglas.next().captured(0).simplified();
        }
      }
      // Trigger text is taken as SQLite stored it, so here a difference in spacing or line breaks
      // does show.
      r << filas(QStringLiteral("SELECT 'trigger ' || tbl_name || ' ' || name || ' ' || sql FROM sqlite_master "
                                "WHERE type = 'trigger' ORDER BY name"));
    } else {
      // Carries its own spaces at both ends, as it is joined between WHERE and ORDER BY.
      const QString esquema = QStringLiteral(" TABLE_SCHEMA = DATABASE() ");
      r << filas(QStringLiteral("SELECT TABLE_NAME, 'col', COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, "
                                "EXTRA, COLLATION_NAME, GENERATION_EXPRESSION FROM information_schema.COLUMNS WHERE") +
                 esquema + QStringLiteral("ORDER BY TABLE_NAME, COLUMN_NAME"));
      // KEY_COLUMN_USAGE also lists primary and unique keys; the join with REFERENTIAL_CONSTRAINTS
      // leaves only the foreign ones. A key of two columns gives two lines, in key order.
      r << filas(QStringLiteral("SELECT K.TABLE_NAME, 'fk', K.CONSTRAINT_NAME, K.COLUMN_NAME, "
                                "K.REFERENCED_TABLE_NAME, K.REFERENCED_COLUMN_NAME, R.UPDATE_RULE, R.DELETE_RULE "
                                "FROM information_schema.KEY_COLUMN_USAGE K JOIN "
                                "information_schema.REFERENTIAL_CONSTRAINTS R ON R.CONSTRAINT_SCHEMA = "
                                "K.TABLE_SCHEMA AND R.CONSTRAINT_NAME = K.CONSTRAINT_NAME AND R.TABLE_NAME = "
                                "K.TABLE_NAME WHERE K.TABLE_SCHEMA = DATABASE() ORDER BY K.TABLE_NAME, "
                                "K.CONSTRAINT_NAME, K.ORDINAL_POSITION"));
      // One line for each column of an index, primary keys included, with its place in the index.
      r << filas(QStringLiteral("SELECT TABLE_NAME, 'ix', INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME FROM "
                                "information_schema.STATISTICS WHERE") +
                 esquema + QStringLiteral("ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"));
      if (conReglas)
        r << filas(QStringLiteral("SELECT TABLE_NAME, 'ck', CONSTRAINT_NAME, CHECK_CLAUSE FROM "
                                  "information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = DATABASE() "
                                  "ORDER BY TABLE_NAME, CONSTRAINT_NAME"));
      r << filas(QStringLiteral("SELECT EVENT_OBJECT_TABLE, 'trigger', TRIGGER_NAME, ACTION_TIMING, "
                                "EVENT_MANIPULATION, ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE "
                                "TRIGGER_SCHEMA = DATABASE() ORDER BY TRIGGER_NAME"));
    }
    return r;
  }

  // Holds the edited scripts for `copiarGuiones` and `cambiar`; the folder is deleted with the
  // fixture.
  QTemporaryDir antigua_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};
