// A database made before the staff card's columns is brought up to date: a
// number held twice stays with the first code only, one number per person
// from then on and the ambients' flag added; and the
// version runs again without harm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "EjecutorAccionesSQL.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"

namespace {

// Builds a database from an older set of scripts and then brings it up to date with the shipped
// ones. The tests call crearAnterior(), add rows that the old structure allows, and call
// actualizar().
class ActualizacionPersonal : public PruebaConMotor {
 protected:
  void TearDown() override {
    // The executor was built on db(), so it is released before the base class does its own
    // teardown.
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    // On SQLite the name stays empty; on MariaDB it is that of the test's own database.
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // Copies the shipped scripts except the staff schema and the updates, replaces the defaults with
  // a single version row, and creates the database from that folder.
  void crearAnterior() {
    const QStringList fuera = {QStringLiteral("schema_35b_personal.cm"), QStringLiteral("updates.cm")};
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    // Folder and name are joined with nothing between them, so Carpeta() must end in a separator.
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (!fuera.contains(n)) ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Version 41 is below the 43 expected after the update, so the steps in between still have to
    // run.
    f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 41)\nGO\n");
    // Closing writes the buffered text to disk before the executor reads the file.
    f.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    // At least 43, so that later versions added to the scripts do not break this test.
    EXPECT_GE(e->LeerVersionDB(), 43);
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList filas(const QString& s) {
    QStringList r;
    QSqlQuery q(db());
    // ASSERT_TRUE cannot be used in a function that returns a value; after a failed query the loop
    // simply finds no rows.
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r << (q.value(0).toString() + u'|' + (q.value(1).isNull() ? QStringLiteral("NULL") : q.value(1).toString()));
    return r;
  }

  QTemporaryDir antigua_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

TEST_P(ActualizacionPersonal, UnNumeroRepetidoQuedaConElPrimerCodigo) {
  crearAnterior();
  // An ASSERT inside a helper leaves only the helper, so the test has to look for the failure
  // itself.
  if (HasFatalFailure()) return;
  // BETO is inserted before ANA on purpose: ANA must keep 5 because her code sorts first, not
  // because her row came first. LUIS shares his 7 with nobody and keeps it.
  for (const char* f : {"('BETO', 'BETO', 5)", "('ANA', 'ANA', 5)", "('CARLA', 'CARLA', 5)", "('LUIS', 'LUIS', 7)"})
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Numero) VALUES ") + QLatin1String(f));
  actualizar();
  if (HasFatalFailure()) return;
  const QStringList esperado{QStringLiteral("ANA|5"), QStringLiteral("BETO|NULL"), QStringLiteral("CARLA|NULL"),
                             QStringLiteral("DEF|NULL"), QStringLiteral("LUIS|7")};
  EXPECT_EQ(filas(QStringLiteral("SELECT idPersonal, Numero FROM Personal ORDER BY idPersonal")), esperado);
  // ANA's row was inserted without a route, so "DEF" comes from the update.
  EXPECT_EQ(filas(QStringLiteral("SELECT idPersonal, RutaAsignada FROM Personal WHERE idPersonal = 'ANA'")),
            QStringList{QStringLiteral("ANA|DEF")});
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion) VALUES ('BAR', 'BARRA')"));
  EXPECT_EQ(filas(QStringLiteral("SELECT idAmbiente, RestringidoVendedor FROM Ambientes WHERE idAmbiente = 'BAR'")),
            QStringList{QStringLiteral("BAR|0")});
  QSqlQuery q(db());
  // LUIS holds 7, so the database must refuse it for ANA.
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE Personal SET Numero = 7 WHERE idPersonal = 'ANA'")));

  // The version again, as after a break half-way.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 41 WHERE idVariable = 'DBVERSION'"));
  // The version was put back to 41 over a structure already updated, so every step meets its own
  // results and must neither fail nor change the numbers.
  actualizar();
  EXPECT_EQ(filas(QStringLiteral("SELECT idPersonal, Numero FROM Personal ORDER BY idPersonal")), esperado);
}

VELMORA_EN_CADA_MOTOR(ActualizacionPersonal);

}  // namespace
