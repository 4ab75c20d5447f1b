/*
 * Checks how a database connection is judged: which named checks pass, warn or fail, and whether
 * the result as a whole counts as valid. Two tests go through a connection string built for the
 * engine's test database, while the collation test passes its open connection to Validar; either
 * way the checks in the Resultado are looked up by key. The fixture starts from the database
 * PruebaConMotor sets up and adds a small schema only where a test calls crearEsquema.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "CadenaConexion.h"
#include "ConexionDePrueba.h"
#include "EstadoDBCnxManager.h"
#include "GuionesPrueba.h"
#include "PruebaConMotor.h"
#include "ValidacionConexion.h"

namespace {

using Nivel = ValidacionConexion::Nivel;

class PruebaValidacion : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so this one has
    // to look for it and stop too.
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
  }
  // Makes the three tables and one unrelated row in Valores, so with a negative dbversion the
  // table exists and is not empty but has no DBVERSION row.
  void crearEsquema(int dbversion) {
    for (const QString& sql :
         {QStringLiteral("CREATE TABLE Usuarios (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Companias (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL DEFAULT 0, "
                         "ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)"),
          QStringLiteral("INSERT INTO Valores (idVariable, ValorLargo) VALUES ('OTRA', 1)")}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    if (dbversion >= 0) {
      QSqlQuery q(db());
      q.prepare(QStringLiteral("INSERT INTO Valores (idVariable, ValorLargo) VALUES ('DBVERSION', ?)"));
      q.addBindValue(dbversion);
      ASSERT_TRUE(q.exec());
    }
  }
  ValidacionConexion::Resultado validar(const QString& carpeta) {
    return ValidacionConexion::ValidarConexion(cadenaConexionDePrueba(motor(), db()).texto(), carpeta);
  }
};

TEST_P(PruebaValidacion, LaVersionDeLaBaseFrenteALaDelPrograma) {
  struct Caso {
    const char* nombre;
    int dbversion;
    bool valida;
    Nivel nivel;
  };
  // Against scripts of version 4, a database at 3 is valid with a warning and one at 5 is refused;
  // -1 makes crearEsquema leave the version out, which is refused too.
  const Caso casos[] = {
      {"igual", 4, true, Nivel::Correcto},
      {"más vieja: se actualizará", 3, true, Nivel::Aviso},
      {"más nueva que el programa", 5, false, Nivel::Fallo},
      {"sin versión registrada", -1, false, Nivel::Fallo},
  };
  GuionesPrueba guiones(4, 4);
  for (const Caso& c : casos) {
    // The cases share one database and crearEsquema uses plain CREATE TABLE, so the tables of the
    // case before must go first.
    QSqlQuery(db()).exec(QStringLiteral("DROP TABLE IF EXISTS Usuarios"));
    QSqlQuery(db()).exec(QStringLiteral("DROP TABLE IF EXISTS Companias"));
    QSqlQuery(db()).exec(QStringLiteral("DROP TABLE IF EXISTS Valores"));
    crearEsquema(c.dbversion);
    const ValidacionConexion::Resultado r = validar(guiones.carpeta());
    EXPECT_EQ(r.valida, c.valida) << c.nombre << "\n" << r.texto().toStdString();
    // The state is the same in all four cases, even the refused ones: the tables decide it, and
    // the version has a check of its own.
    EXPECT_EQ(r.estado, EstadoBaseDatos::DelSistema) << c.nombre;
    const auto* v = r.buscar(QStringLiteral("dbversion"));
    ASSERT_NE(v, nullptr) << c.nombre;
    EXPECT_EQ(v->nivel, c.nivel) << c.nombre << " " << v->texto.toStdString();
  }
}

TEST_P(PruebaValidacion, LoQueNoLlegaAUnaBaseDelProgramaNoEsValido) {
  GuionesPrueba guiones;
  // Empty database: connection fine, schema missing.
  ValidacionConexion::Resultado r = validar(guiones.carpeta());
  EXPECT_FALSE(r.valida);
  EXPECT_EQ(r.buscar(QStringLiteral("conexion"))->nivel, Nivel::Correcto);
  EXPECT_EQ(r.buscar(QStringLiteral("esquema"))->nivel, Nivel::Fallo);
  EXPECT_EQ(r.estado, EstadoBaseDatos::Vacia);

  CadenaConexion otra = cadenaConexionDePrueba(motor(), db());
  otra.establecer(QStringLiteral("Provider"), QStringLiteral("SQLOLEDB.1"));
  r = ValidacionConexion::ValidarConexion(otra.texto(), guiones.carpeta());
  EXPECT_FALSE(r.valida);
  // A provider that is not accepted ends the validation at its first check, so no schema or
  // version result follows.
  ASSERT_EQ(r.comprobaciones.size(), 1);
  EXPECT_EQ(r.comprobaciones[0].clave, QStringLiteral("conexion"));

  // A database that is not there is not made by looking for it.
  const QString ausente = db().databaseName() + QStringLiteral(".ausente");
  CadenaConexion mala = cadenaConexionDePrueba(motor(), db());
  // The connection is broken in a way that suits the engine: a missing file for SQLite, a missing
  // socket for the server.
  if (motor() == MotorPrueba::SQLite)
    mala.establecer(QStringLiteral("Data Source"), ausente);
  else
    mala.establecer(QStringLiteral("Socket"), QStringLiteral("/no/existe.sock"));
  r = ValidacionConexion::ValidarConexion(mala.texto(), guiones.carpeta());
  EXPECT_FALSE(r.valida);
  EXPECT_EQ(r.buscar(QStringLiteral("conexion"))->nivel, Nivel::Fallo);
  EXPECT_FALSE(QFileInfo::exists(ausente));
}

TEST_P(PruebaValidacion, UnaBaseDelServidorQueDistingueMayusculasSeRechaza) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "the embedded database's keys are declared NOCASE";
  const QString otra = db().databaseName() + QStringLiteral("_bin");
  QSqlQuery q(db());
  // latin1_bin compares by character code, so 'a' and 'A' are different keys in this database.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE DATABASE `") + otra + QStringLiteral("` CHARACTER SET latin1 COLLATE latin1_bin")));
  const QString propia = db().databaseName();
  ASSERT_TRUE(q.exec(QStringLiteral("USE `") + otra + u'`'));
  // USE changed the database of this session only, so the open connection itself is validated. The
  // temporary GuionesPrueba lives until the whole statement ends and so outlasts the call.
  const ValidacionConexion::Resultado r = ValidacionConexion::Validar(db(), GuionesPrueba().carpeta());
  // Going back and dropping the extra database comes before the assertions, since a failed
  // ASSERT_NE leaves the test at once and would leave the database behind.
  q.exec(QStringLiteral("USE `") + propia + u'`');
  q.exec(QStringLiteral("DROP DATABASE `") + otra + u'`');
  ASSERT_NE(r.buscar(QStringLiteral("colacion")), nullptr);
  EXPECT_EQ(r.buscar(QStringLiteral("colacion"))->nivel, Nivel::Fallo);
  EXPECT_FALSE(r.valida);
  EXPECT_EQ(r.buscar(QStringLiteral("lower_case_table_names"))->nivel, Nivel::Correcto);
  EXPECT_TRUE(r.versionServidor.contains(QStringLiteral("MariaDB"), Qt::CaseInsensitive));
  // The test server's clock is this computer's.
  EXPECT_LE(std::abs(r.desfaseReloj), 5);
}

VELMORA_EN_CADA_MOTOR(PruebaValidacion);

}  // namespace
