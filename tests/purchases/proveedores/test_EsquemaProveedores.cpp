// The suppliers' change stamp and the table of the items each supplier
// sells, on each engine: a database of the layout before them upgraded
// keeps its suppliers, ends with the very tables, columns, keys, indexes
// and triggers of a new database, and both let a supplier's item links go
// with the supplier and with the item's unit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"

namespace {

QString leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Takes out of `texto` what `patron` finds (it must find it: a script that
// changed shape must change this test too), putting `por` in its place.
::testing::AssertionResult quitar(QString& texto, const char* patron, const QString& por = QString()) {
  const QRegularExpression re(QString::fromUtf8(patron), QRegularExpression::DotMatchesEverythingOption);
  if (!re.match(texto).hasMatch()) return ::testing::AssertionFailure() << "not in the script: " << patron;
  texto.replace(re, por);
  return ::testing::AssertionSuccess();
}

class EsquemaProveedores : public PruebaConMotor {
 protected:
  void TearDown() override {
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->Desatendido = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  void crearNueva() {
    creador_ = ejecutor(UbicacionScripts::Carpeta());
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  // A database as the scripts made it at version 13: suppliers without
  // their stamp and no item links.
  void crearAnterior() {
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    auto cambiar = [&](const char* archivo, const std::function<void(QString&)>& f) {
      QString t = leer(c + QLatin1String(archivo));
      f(t);
      QFile s(c + QLatin1String(archivo));
      ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
      s.write(t.toUtf8());
    };
    cambiar("schema_12p_proveedores.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"((\t--[^\n]*\n)*\t\[RWVS\][^\n]*\n(\tCONSTRAINT \[PK_Proveedores\]))",
                         QStringLiteral("\\2")));
      EXPECT_TRUE(quitar(t, R"(CREATE TABLE \[dbo\]\.\[ProveedoresItem\].*?\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"(CREATE INDEX \[IX_ProveedoresItem_idProveedor\][^\n]*\nGO\n)"));
    });
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 13)")));
    });
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(db().record(QStringLiteral("Proveedores")).contains(QStringLiteral("RWVS")));
    ASSERT_FALSE(db().tables().contains(QStringLiteral("ProveedoresItem"), Qt::CaseInsensitive));
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_EQ(e->LeerVersionDB(), UltimaVersionEsquema());
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  bool intentar(const char* s) { return QSqlQuery(db()).exec(QString::fromUtf8(s)); }
  QString texto(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(s)) && q.next()) << s << ": " << q.lastError().text().toStdString();
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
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

  // Every table with its columns, keys, indexes, rules and triggers, as the
  // engine itself describes them, one line each, in a fixed order.
  QStringList estructura() {
    QStringList r;
    if (motor() == MotorPrueba::SQLite) {
      const QStringList tablas =
          filas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                               "ORDER BY name"));
      for (const QString& t : tablas) {
        QStringList columnas = filas(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                                    "pragma_table_info('%1')")
                                         .arg(t));
        columnas.sort();
        for (const QString& c : columnas) r << t + QStringLiteral(" col ") + c;
        QStringList llaves = filas(QStringLiteral("SELECT \"table\", \"from\", \"to\", on_update, on_delete FROM "
                                                  "pragma_foreign_key_list('%1')")
                                       .arg(t));
        llaves.sort();
        for (const QString& k : llaves) r << t + QStringLiteral(" fk ") + k;
        const QStringList indices = filas(
            QStringLiteral("SELECT name, \"unique\", partial FROM pragma_index_list('%1') WHERE origin = 'c' ORDER BY name")
                .arg(t));
        for (const QString& i : indices)
          r << t + QStringLiteral(" ix ") + i + u'|' +
                   filas(QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno")
                             .arg(i.section(u'|', 0, 0)))
                       .join(u',');
        const QString definicion = filas(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(t)).value(0);
        auto reglas = QRegularExpression(QStringLiteral(R"(CONSTRAINT\s+(\w+)\s+CHECK\s*(\(.*?\))\s*[,)]\s*(CONSTRAINT|\)))"),
                                         QRegularExpression::DotMatchesEverythingOption)
                          .globalMatch(definicion);
        while (reglas.hasNext()) r << t + QStringLiteral(" ck ") + reglas.next().captured(0).simplified();
      }
      r << filas(QStringLiteral("SELECT 'trigger ' || tbl_name || ' ' || name || ' ' || sql FROM sqlite_master "
                                "WHERE type = 'trigger' ORDER BY name"));
    } else {
      const QString esquema = QStringLiteral(" TABLE_SCHEMA = DATABASE() ");
      r << filas(QStringLiteral("SELECT TABLE_NAME, 'col', COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, "
                                "EXTRA, COLLATION_NAME FROM information_schema.COLUMNS WHERE") +
                 esquema + QStringLiteral("ORDER BY TABLE_NAME, COLUMN_NAME"));
      r << filas(QStringLiteral("SELECT K.TABLE_NAME, 'fk', K.CONSTRAINT_NAME, K.COLUMN_NAME, "
                                "K.REFERENCED_TABLE_NAME, K.REFERENCED_COLUMN_NAME, R.UPDATE_RULE, R.DELETE_RULE "
                                "FROM information_schema.KEY_COLUMN_USAGE K JOIN "
                                "information_schema.REFERENTIAL_CONSTRAINTS R ON R.CONSTRAINT_SCHEMA = "
                                "K.TABLE_SCHEMA AND R.CONSTRAINT_NAME = K.CONSTRAINT_NAME AND R.TABLE_NAME = "
                                "K.TABLE_NAME WHERE K.TABLE_SCHEMA = DATABASE() ORDER BY K.TABLE_NAME, "
                                "K.CONSTRAINT_NAME, K.ORDINAL_POSITION"));
      r << filas(QStringLiteral("SELECT TABLE_NAME, 'ix', INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME FROM "
                                "information_schema.STATISTICS WHERE") +
                 esquema + QStringLiteral("ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"));
      r << filas(QStringLiteral("SELECT TABLE_NAME, 'ck', CONSTRAINT_NAME, CHECK_CLAUSE FROM "
                                "information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = DATABASE() "
                                "ORDER BY TABLE_NAME, CONSTRAINT_NAME"));
      r << filas(QStringLiteral("SELECT EVENT_OBJECT_TABLE, 'trigger', TRIGGER_NAME, ACTION_TIMING, "
                                "EVENT_MANIPULATION, ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE "
                                "TRIGGER_SCHEMA = DATABASE() ORDER BY TRIGGER_NAME"));
    }
    return r;
  }

  // What the stamp and the links' keys do, on the database at hand.
  void compruebaReglas() {
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'UNO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P2', 'DOS')");
    const int sello = texto("SELECT RWVS FROM Proveedores WHERE idProveedor = 'P1'").toInt();
    sql("UPDATE Proveedores SET Descripcion = 'UNO BIS' WHERE idProveedor = 'P1'");
    EXPECT_EQ(texto("SELECT RWVS FROM Proveedores WHERE idProveedor = 'P1'").toInt(), sello + 1);

    sql("INSERT INTO Unidades (idUnidad) VALUES ('UNDX')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'ITEM UNO')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('I1', 'UNDX', 1)");
    // A reference of 35 characters is kept whole.
    const QString ref35 = QStringLiteral("R").repeated(35);
    sql(QStringLiteral("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES "
                       "('DEF', 'I1', 'UNDX', 'P1', '%1')")
            .arg(ref35));
    EXPECT_EQ(texto("SELECT Referencia FROM ProveedoresItem WHERE idProveedor = 'P1'"), ref35);
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'I1', 'UNDX', 'P2')");
    // One link per inventory, item, unit and supplier; only of what is on file.
    EXPECT_FALSE(intentar("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES "
                          "('DEF', 'I1', 'UNDX', 'P1')"));
    EXPECT_FALSE(intentar("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES "
                          "('DEF', 'I1', 'UNDX', 'P9')"));
    EXPECT_FALSE(intentar("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES "
                          "('DEF', 'I9', 'UNDX', 'P1')"));
    // A renamed supplier takes its links along; a deleted one takes them away.
    sql("UPDATE Proveedores SET idProveedor = 'P3' WHERE idProveedor = 'P2'");
    EXPECT_EQ(filas("SELECT idProveedor FROM ProveedoresItem ORDER BY idProveedor"), (QStringList{"P1", "P3"}));
    sql("DELETE FROM Proveedores WHERE idProveedor = 'P3'");
    EXPECT_EQ(filas("SELECT idProveedor FROM ProveedoresItem"), QStringList{"P1"});
    // So does the item's unit.
    sql("DELETE FROM ItemsUnidades WHERE idItem = 'I1'");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM ProveedoresItem"), "0");
  }

  QTemporaryDir antigua_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

TEST_P(EsquemaProveedores, UnaBaseNuevaTieneElSelloYLosEnlaces) {
  crearNueva();
  compruebaReglas();
}

TEST_P(EsquemaProveedores, LaActualizacionConservaLosProveedoresYDejaLaEstructuraDeUnaNueva) {
  crearAnterior();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, DiasCredito) VALUES ('P7', 'SIETE', 30)");
  sql("UPDATE Valores SET ValorLargo = 13 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idProveedor, Descripcion, DiasCredito, RWVS FROM Proveedores WHERE idProveedor = 'P7'"),
            QStringList{"P7|SIETE|30|0"});
  // Running the version again finds everything in place.
  const QStringList una = estructura();
  sql("UPDATE Valores SET ValorLargo = 13 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), una);
  compruebaReglas();

  const QStringList actualizada = estructura();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i) {
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaProveedores);
