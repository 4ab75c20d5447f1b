// An existing database gets the stamping providers' table on each engine:
// it starts empty, takes one row per company, branch and provider, goes
// with its branch, and the upgrade run again keeps what was stored.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EjecutorAccionesSQL.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"

namespace {

// Builds an older database from a trimmed copy of the scripts, then upgrades it with the shipped
// ones. crearAnterior has to run before actualizar; both take their executor from ejecutor(), so
// the settings are the same and only the folder and the method called differ.
class ActualizacionProveedoresTimbrado : public PruebaConMotor {
 protected:
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->Desatendido = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // A database as the scripts made it before the providers' table.
  void crearAnterior() {
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    // Both the table's own script and updates.cm stay out, so neither can bring MXPAC into the
    // older database; the test checks that it is absent.
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (n != QStringLiteral("schema_22c_mxpac.cm") && n != QStringLiteral("updates.cm"))
        ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    // Truncating replaces the copied defaults with a single row. DBVERSION 5 marks the database as
    // older, which gives the upgrade something to do.
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 5)\nGO\n");
    f.close();
    auto e = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(e->CrearBaseDeDatos(descripcion)) << e->Log().toStdString();
  }
  void actualizar() {
    // A new executor per run, so a repeated upgrade carries no state over from the first.
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Reports a refusal instead of failing the test, for statements that are expected to fail or
  // whose outcome does not matter.
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  // One text per row with its six fields joined by "|". Nulls are written as NULL so they differ
  // from empty text, and the ordering makes the list comparable as a whole.
  QStringList filas() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idCompania, idSedeCompania, idPAC, Activo, Peso, Clave FROM MXPAC "
                                      "ORDER BY idCompania, idSedeCompania, idPAC")))
        << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < 6; ++i) f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Holds the trimmed scripts and is deleted together with the test object.
  QTemporaryDir antigua_;
};

TEST_P(ActualizacionProveedoresTimbrado, LaTablaSeAgregaYSeConservaAlRepetir) {
  crearAnterior();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(intentar(QStringLiteral("SELECT idPAC FROM MXPAC")));
  // The shipped defaults may already hold the main inventory.
  intentar(QStringLiteral("INSERT INTO Inventarios (idInventario) VALUES ('DEF')"));
  sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('MX1', 'E')"));
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('MX1', 'S1', 'DEF')"));
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('MX1', 'S2', 'DEF')"));
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(filas().isEmpty());
  // Activo and Peso are left out here to show their defaults, 0 and 4; the next row leaves out
  // Clave, which stays Null.
  sql(QStringLiteral("INSERT INTO MXPAC (idCompania, idSedeCompania, idPAC, Clave) VALUES ('MX1', 'S1', 1, 'x')"));
  sql(QStringLiteral("INSERT INTO MXPAC (idCompania, idSedeCompania, idPAC, Activo, Peso) VALUES ('MX1', 'S2', 1, 1, 0)"));
  // The first repeats a stored company, branch and provider; the second names a company that has
  // no branch.
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO MXPAC (idCompania, idSedeCompania, idPAC) VALUES ('MX1', 'S1', 1)")));
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO MXPAC (idCompania, idSedeCompania, idPAC) VALUES ('MX9', 'S1', 1)")));
  // Run again from its start, it keeps what was stored.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 5 WHERE idVariable = 'DBVERSION'"));
  // With the version back at 5 the same steps meet a table that already holds rows; dropping and
  // creating it again would lose both.
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(), (QStringList{"MX1|S1|1|0|4|x", "MX1|S2|1|1|0|NULL"}));
  // The rows go with their branch.
  sql(QStringLiteral("DELETE FROM CompaniasSede WHERE idCompania = 'MX1' AND idCompaniaSede = 'S2'"));
  // Only the S2 row goes, so the deletion follows the branch and not the whole company.
  EXPECT_EQ(filas(), QStringList{"MX1|S1|1|0|4|x"});
}

VELMORA_EN_CADA_MOTOR(ActualizacionProveedoresTimbrado);

}  // namespace
