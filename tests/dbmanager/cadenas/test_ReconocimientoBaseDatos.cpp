/*
 * Tests how a database is recognised by its contents, and how an empty one is filled for the
 * program while those that belong to something else are left alone. The tests drive
 * ReconocimientoBaseDatos against real databases, with MensajesGuionados answering its questions
 * and GuionesPrueba supplying small script folders. A typical test sets up a state, scripts an
 * answer, prepares the database, and then checks the result, the questions asked and what is left
 * behind. Two of the tests for MariaDB alone also go in through a login made for one database and
 * compare the outcome with the connection check of ValidacionConexion.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <unistd.h>

#include "BaseConSuLogin.h"
#include "EstadoDBCnxManager.h"
#include "GuionesPrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "ReconocimientoBaseDatos.h"
#include "RequisitosServidor.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "ValidacionConexion.h"

namespace {

class PruebaReconocimiento : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    mensajes_ = std::make_unique<MensajesGuionados>();
    // The process id keeps parallel runs on one server apart, and the counter keeps the tests of
    // one run apart: process 4321 gets nueva_4321_1, then nueva_4321_2. The database itself is not
    // created here.
    static int n = 0;
    nueva_ = QStringLiteral("nueva_%1_%2").arg(getpid()).arg(++n);
  }
  void TearDown() override {
    // The drop goes through db(), so it has to come before the base TearDown. IF EXISTS covers the
    // tests that never create nueva_; in SQLite there is no such statement.
    if (motor() == MotorPrueba::MariaDB && db().isOpen())
      QSqlQuery(db()).exec(QStringLiteral("DROP DATABASE IF EXISTS `") + nueva_ + u'`');
    mensajes_.reset();
    PruebaConMotor::TearDown();
  }
  bool mariadb() const { return motor() == MotorPrueba::MariaDB; }
  // The name Preparar works on: the fixture's own database (SQLite: its file).
  QString propia() const { return mariadb() ? db().databaseName() : QString(); }
  // Returns nothing because ASSERT_TRUE needs a void function. A failure ends only this helper and
  // marks the test as failed; the caller goes on with its next line.
  void ejecutar(const char* sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << q.lastError().text().toStdString();
  }
  // Counts what the connection's current database holds, so it says nothing about nueva_ while
  // db() is on another one.
  int tablas() const { return db().tables(QSql::Tables).size(); }

  std::unique_ptr<MensajesGuionados> mensajes_;
  QString nueva_;
};

TEST_P(PruebaReconocimiento, DeVaciaAAjenaAIncompletaADelSistema) {
  struct Paso {
    const char* sql;
    EstadoBaseDatos esperado;
  };
  // The steps add up on the same database, so their order matters. Usuarios alone, or with
  // Companias, is still somebody else's; the third table, VALORES, makes it Incompleta, and only
  // the DBVERSION row makes it DelSistema.
  const Paso pasos[] = {
      {nullptr, EstadoBaseDatos::Vacia},
      {"CREATE TABLE Usuarios (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)", EstadoBaseDatos::Ajena},
      {"CREATE TABLE Companias (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)", EstadoBaseDatos::Ajena},
      {"CREATE TABLE VALORES (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, ValorLargo INT NULL)",
       EstadoBaseDatos::Incompleta},
      {"INSERT INTO VALORES (idVariable, ValorLargo) VALUES ('DBVERSION', 7)", EstadoBaseDatos::DelSistema},
  };
  for (const Paso& p : pasos) {
    if (p.sql) ejecutar(p.sql);
    EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), propia()), p.esperado) << (p.sql ? p.sql : "vacía");
  }
  // The version is the ValorLargo of the DBVERSION row inserted by the last step.
  EXPECT_EQ(ReconocimientoBaseDatos::VersionDB(db()), 7);
  // Only a server can be asked about a database other than the open one. A name with a backquote
  // gives Error and a text, not NoExiste.
  if (mariadb()) {
    EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), nueva_), EstadoBaseDatos::NoExiste);
    QString error;
    EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), QStringLiteral("a`b"), &error), EstadoBaseDatos::Error);
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST_P(PruebaReconocimiento, NadaSeCreaSinUnSiYConElSiQuedaLista) {
  GuionesPrueba guiones;
  // No scripted answer: the safe default, No.
  QString error;
  // Starts as true, so the check below proves that Preparar writes false when nothing was created.
  bool creada = true;
  EXPECT_FALSE(ReconocimientoBaseDatos::Preparar(db(), propia(), guiones.carpeta(), &creada, &error));
  EXPECT_FALSE(creada);
  // A No is a decision and not a failure: Preparar returns false and leaves the error empty, which
  // is how a caller tells the two apart.
  EXPECT_TRUE(error.isEmpty());
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  // The style is a set of bits; the mask picks out the one that makes the second button the
  // default.
  EXPECT_EQ(mensajes_->ultima().estilo & vb::DefaultButton2, vb::DefaultButton2);
  EXPECT_EQ(tablas(), 0);

  mensajes_->responder(vb::Yes);
  ASSERT_TRUE(ReconocimientoBaseDatos::Preparar(db(), propia(), guiones.carpeta(), &creada, &error)) << error.toStdString();
  EXPECT_TRUE(creada);
  EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), propia()), EstadoBaseDatos::DelSistema);
  EXPECT_EQ(ReconocimientoBaseDatos::VersionDB(db()), 2);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE idVariable IN ('EXU', 'EXC')")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0) << "no administrator credentials are kept";

  // Already this program's: left alone, no question.
  mensajes_->limpiar();
  ASSERT_TRUE(ReconocimientoBaseDatos::Preparar(db(), propia(), guiones.carpeta(), &creada, &error));
  // creada was true after the creation above, so this also shows that it is set again on each
  // call.
  EXPECT_FALSE(creada);
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

// A Yes is scripted although no question may come: if Preparar did ask, it would get permission,
// and the table counts would show the damage. The first half has a single foreign table, the
// second all three of the program's own but no DBVERSION row.
TEST_P(PruebaReconocimiento, UnaBaseAjenaOIncompletaNuncaSeToca) {
  GuionesPrueba guiones;
  ejecutar("CREATE TABLE Facturas (Numero INT NOT NULL PRIMARY KEY)");
  ejecutar("INSERT INTO Facturas (Numero) VALUES (1)");
  mensajes_->responder(vb::Yes);
  QString error;
  EXPECT_FALSE(ReconocimientoBaseDatos::Preparar(db(), propia(), guiones.carpeta(), nullptr, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(mensajes_->preguntas().empty());
  EXPECT_EQ(tablas(), 1);
  for (const char* sql : {"CREATE TABLE Usuarios (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)",
                          "CREATE TABLE Companias (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)",
                          "CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY)"})
    ejecutar(sql);
  EXPECT_FALSE(ReconocimientoBaseDatos::Preparar(db(), propia(), guiones.carpeta(), nullptr, &error));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  // Facturas and the three tables just created: nothing added, nothing removed.
  EXPECT_EQ(tablas(), 4);
}

TEST_P(PruebaReconocimiento, UnaCreacionQueFallaDejaLaBaseComoEstaba) {
  // These scripts are made to fail, so the creation is agreed to and then breaks off part of the
  // way.
  GuionesPrueba rotos(2, 2, true);
  mensajes_->responder(vb::Yes);
  QString error;
  EXPECT_FALSE(ReconocimientoBaseDatos::Preparar(db(), propia(), rotos.carpeta(), nullptr, &error));
  EXPECT_FALSE(error.isEmpty());
  // Vacia means that whatever the scripts had created before failing was taken away again.
  EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), propia()), EstadoBaseDatos::Vacia);
  if (!mariadb()) return;
  mensajes_->responder(vb::Yes);
  EXPECT_FALSE(ReconocimientoBaseDatos::Preparar(db(), nueva_, rotos.carpeta(), nullptr, &error));
  // Here the database did not exist before, so putting things back means dropping it and not just
  // emptying it.
  EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), nueva_), EstadoBaseDatos::NoExiste);
}

TEST_P(PruebaReconocimiento, UnaBaseNuevaDelServidorNaceConSuColacionYPasaLaValidacion) {
  if (!mariadb()) GTEST_SKIP() << "the embedded database is its file";
  GuionesPrueba guiones;
  mensajes_->responder(vb::Yes);
  bool creada = false;
  QString error;
  ASSERT_TRUE(ReconocimientoBaseDatos::Preparar(db(), nueva_, guiones.carpeta(), &creada, &error)) << error.toStdString();
  EXPECT_TRUE(creada);
  // Validar is given the connection and no database name, so a result of DelSistema needs db() to
  // be working on nueva_: the fixture's own database has no tables.
  const ValidacionConexion::Resultado r = ValidacionConexion::Validar(db(), guiones.carpeta());
  EXPECT_TRUE(r.valida) << r.texto().toStdString();
  EXPECT_EQ(r.estado, EstadoBaseDatos::DelSistema);
  // Each line of the check is looked up by its key, so a failure names the requirement. The
  // pointer is null when the line is missing, hence the ASSERT before it is used.
  for (const char* clave : {"version_servidor", "lower_case_table_names", "colacion", "esquema", "dbversion", "reloj"}) {
    const auto* c = r.buscar(QString::fromLatin1(clave));
    ASSERT_NE(c, nullptr) << clave;
    EXPECT_EQ(c->nivel, ValidacionConexion::Nivel::Correcto) << clave << " " << c->texto.toStdString();
  }
}

// An empty database a hosting provider made with the server's default
// character set (latin1), and its one login with rights on it alone. With
// every right the program fills it and sets the database's default to
// utf8mb4 first, so that the station joins the database it prepared: its
// own check passes. A login that may not change the database is refused
// before anything is written, told what the provider must change.
TEST_P(PruebaReconocimiento, UnaBaseDelProveedorEnLatin1QuedaEnUtf8mb4OSeRehusaSinEscribir) {
  if (!mariadb()) GTEST_SKIP() << "the embedded database is its file";
  struct Caso {
    const char* nombre;
    const char* permisos;
    bool real;  // the shipped scripts, else a few tables
    ReconocimientoBaseDatos::Preparacion resultado;
  };
  const Caso casos[] = {
      {"every right on its database", "ALL", true, ReconocimientoBaseDatos::Preparacion::Creada},
      {"every right but ALTER", "SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, INDEX, CREATE VIEW, SHOW VIEW, TRIGGER, "
       "REFERENCES, LOCK TABLES, CREATE TEMPORARY TABLES, EXECUTE, CREATE ROUTINE, ALTER ROUTINE, EVENT",
       false, ReconocimientoBaseDatos::Preparacion::Fallida},
  };
  GuionesPrueba pocas;
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BaseConSuLogin alojada(QStringLiteral("admin_latin1"));
    ++n;
    // The number in the names changes with each round, so one case cannot meet the database or
    // login of another. The macro is needed because a fatal failure inside Crear would only leave
    // Crear.
    ASSERT_NO_FATAL_FAILURE(alojada.Crear(QStringLiteral("latin1_%1_%2").arg(getpid()).arg(n),
                                          QStringLiteral("lat_%1_%2").arg(getpid()).arg(n),
                                          QStringLiteral("CHARACTER SET latin1 COLLATE latin1_swedish_ci"),
                                          QString::fromLatin1(c.permisos)));
    // Asks the server through the administrator's connection, so the answer does not depend on the
    // rights of the login under test. A failed query gives an empty string, which matches none of
    // the expected values.
    auto juego = [&] {
      QSqlQuery q(alojada.admin());
      q.prepare(QStringLiteral("SELECT CONCAT(DEFAULT_CHARACTER_SET_NAME, ' ', DEFAULT_COLLATION_NAME) FROM "
                               "information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
      q.addBindValue(alojada.base());
      return q.exec() && q.next() ? q.value(0).toString() : QString();
    };
    // A failed query gives -1, so it cannot pass for the 0 tables expected after a refusal.
    auto tablasDe = [&] {
      QSqlQuery q(alojada.admin());
      q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
      q.addBindValue(alojada.base());
      return q.exec() && q.next() ? q.value(0).toInt() : -1;
    };
    // The starting point has to be latin1, or finding utf8mb4 afterwards would prove nothing.
    ASSERT_EQ(juego(), QStringLiteral("latin1 latin1_swedish_ci"));
    mensajes_->limpiar();
    mensajes_->responder(vb::Yes);
    QString error;
    const auto r = ReconocimientoBaseDatos::PrepararVaciaConSuLogin(
        alojada.cadena(), c.real ? UbicacionScripts::Carpeta() : pocas.carpeta(), &error);
    EXPECT_EQ(r, c.resultado) << error.toStdString();
    if (c.resultado == ReconocimientoBaseDatos::Preparacion::Creada) {
      EXPECT_EQ(juego(), QStringLiteral("utf8mb4 utf8mb4_unicode_ci"));
      const ValidacionConexion::Resultado v =
          ValidacionConexion::ValidarConexion(alojada.cadena(), UbicacionScripts::Carpeta());
      EXPECT_TRUE(v.valida) << v.texto().toStdString();
      const auto* colacion = v.buscar(QStringLiteral("colacion"));
      ASSERT_NE(colacion, nullptr);
      EXPECT_EQ(colacion->nivel, ValidacionConexion::Nivel::Correcto) << colacion->texto.toStdString();
      EXPECT_EQ(v.estado, EstadoBaseDatos::DelSistema);
    } else {
      // Nothing written, and the provider is told what to change.
      EXPECT_EQ(tablasDe(), 0);
      EXPECT_EQ(juego(), QStringLiteral("latin1 latin1_swedish_ci"));
      for (const char* dice : {"latin1", "utf8mb4", "ALTER DATABASE", "proveedor", "no se escribió nada"})
        EXPECT_TRUE(error.contains(QString::fromUtf8(dice))) << dice << ": " << error.toStdString();
      // The person must get the explanation above and not the server's own refusal.
      EXPECT_FALSE(error.contains(QStringLiteral("denied"))) << error.toStdString();
    }
    alojada.Quitar();
  }
}

// A server that can never serve the program: table names that keep their
// case (lower_case_table_names = 0, fixed when the server made its data
// folder), or too old a version. Its values are those of such a server; the
// rest is the run's own. A provider's empty database (latin1, its login
// with every right) and a database the server's own set-up would make are
// refused before the question and before anything is written, told why and
// what to ask for, and the connection check refuses the same; with the
// server's real values the same database is filled.
TEST_P(PruebaReconocimiento, UnServidorQueNingunLlenadoArreglaSeRehusaAntesDeEscribir) {
  if (!mariadb()) GTEST_SKIP() << "table names and versions are a server's";
  struct Caso {
    const char* nombre;
    const char* version;
    const char* minusculas;
    std::vector<const char*> dice;
    const char* clave;  // the check's line that fails
  };
  // The only value accepted for lower_case_table_names is 1: both 0 and 2 are refused. 10.3.39 and
  // 10.4.1 are below 10.5, and 8.0.36 does not carry the MariaDB name. The last row breaks both
  // rules, and its text must join the two requirements in one sentence.
  const Caso casos[] = {
      {"lower_case_table_names = 0", "10.11.6-MariaDB-0+deb12u1", "0",
       {"lower_case_table_names = 0", "lower_case_table_names = 1", "antes de que el servidor cree sus bases de datos"},
       "lower_case_table_names"},
      {"MariaDB 10.3", "10.3.39-MariaDB", "1", {"10.3.39-MariaDB", "MariaDB 10.5 o posterior"}, "version_servidor"},
      {"MySQL, not MariaDB", "8.0.36", "1", {"8.0.36", "MariaDB 10.5 o posterior"}, "version_servidor"},
      {"both", "10.4.1-MariaDB", "2", {"10.4.1-MariaDB", "lower_case_table_names = 2", "MariaDB 10.5 o posterior y con "
       "lower_case_table_names = 1"}, "lower_case_table_names"},
  };
  // Puts the real reading back even when an ASSERT leaves the test early. It is declared after
  // casos and so destroyed before it, which matters because the replacement holds a reference to
  // one of its rows.
  struct Restaurar {
    ~Restaurar() { RequisitosServidor::SustituirLectura({}); }
  } restaurar;
  GuionesPrueba pocas;
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RequisitosServidor::SustituirLectura([&c](QSqlDatabase) {
      return RequisitosServidor::Variables{QString::fromLatin1(c.version), QString::fromLatin1(c.minusculas)};
    });
    // Used for both ways of preparing, so the two refusals must give the same reasons.
    auto diceTodo = [&](const QString& texto) {
      for (const char* d : c.dice) EXPECT_TRUE(texto.contains(QString::fromUtf8(d))) << d << ": " << texto.toStdString();
      for (const char* d : {"No se escribió nada", "proveedor"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(d))) << d << ": " << texto.toStdString();
    };

    // A hosting provider's database, joined by a station through its login.
    BaseConSuLogin alojada(QStringLiteral("admin_requisitos"));
    ++n;
    ASSERT_NO_FATAL_FAILURE(alojada.Crear(QStringLiteral("req_%1_%2").arg(getpid()).arg(n),
                                          QStringLiteral("req_%1_%2").arg(getpid()).arg(n),
                                          QStringLiteral("CHARACTER SET latin1 COLLATE latin1_swedish_ci")));
    // Character set and number of tables in one text: latin1 0 means that neither the default nor
    // the contents have changed.
    auto estadoDe = [&] {
      QSqlQuery q(alojada.admin());
      q.prepare(QStringLiteral("SELECT CONCAT(s.DEFAULT_CHARACTER_SET_NAME, ' ', (SELECT COUNT(*) FROM "
                               "information_schema.TABLES t WHERE t.TABLE_SCHEMA = s.SCHEMA_NAME)) FROM "
                               "information_schema.SCHEMATA s WHERE s.SCHEMA_NAME = ?"));
      q.addBindValue(alojada.base());
      return q.exec() && q.next() ? q.value(0).toString() : QString();
    };
    mensajes_->limpiar();
    mensajes_->responder(vb::Yes);
    QString error;
    EXPECT_EQ(ReconocimientoBaseDatos::PrepararVaciaConSuLogin(alojada.cadena(), pocas.carpeta(), &error),
              ReconocimientoBaseDatos::Preparacion::Fallida);
    // With a Yes waiting, an empty list proves that the refusal came before the question. The
    // streamed ultima() is evaluated only if the check fails, that is, when there is a question to
    // show.
    EXPECT_TRUE(mensajes_->preguntas().empty()) << mensajes_->ultima().texto.toStdString();
    EXPECT_EQ(estadoDe(), QStringLiteral("latin1 0"));
    diceTodo(error);
    EXPECT_TRUE(error.contains(alojada.base())) << error.toStdString();
    // Every next try is refused the same, still with nothing written.
    EXPECT_EQ(ReconocimientoBaseDatos::PrepararVaciaConSuLogin(alojada.cadena(), pocas.carpeta(), &error),
              ReconocimientoBaseDatos::Preparacion::Fallida);
    EXPECT_EQ(estadoDe(), QStringLiteral("latin1 0"));
    const ValidacionConexion::Resultado v = ValidacionConexion::ValidarConexion(alojada.cadena(), pocas.carpeta());
    EXPECT_FALSE(v.valida);
    // The check reports the same obstacle by its own path, in the line named by clave.
    const auto* linea = v.buscar(QString::fromLatin1(c.clave));
    ASSERT_NE(linea, nullptr);
    EXPECT_EQ(linea->nivel, ValidacionConexion::Nivel::Fallo) << linea->texto.toStdString();

    // The server's own set-up, on a database it has not made yet.
    mensajes_->limpiar();
    mensajes_->responder(vb::Yes);
    bool creada = true;
    EXPECT_FALSE(ReconocimientoBaseDatos::Preparar(db(), nueva_, pocas.carpeta(), &creada, &error));
    EXPECT_FALSE(creada);
    EXPECT_TRUE(mensajes_->preguntas().empty());
    // Not even the empty database may be left on the server after the refusal.
    EXPECT_EQ(ReconocimientoBaseDatos::Reconocer(db(), nueva_), EstadoBaseDatos::NoExiste);
    diceTodo(error);

    // The server as it really is: the same database is filled.
    RequisitosServidor::SustituirLectura({});
    mensajes_->limpiar();
    mensajes_->responder(vb::Yes);
    EXPECT_EQ(ReconocimientoBaseDatos::PrepararVaciaConSuLogin(alojada.cadena(), pocas.carpeta(), &error),
              ReconocimientoBaseDatos::Preparacion::Creada)
        << error.toStdString();
    // Exactly one question, and it comes only now that the server meets the requirements.
    EXPECT_EQ(mensajes_->preguntas().size(), 1u);
    EXPECT_TRUE(estadoDe().startsWith(QStringLiteral("utf8mb4 "))) << estadoDe().toStdString();
    alojada.Quitar();
  }
}

TEST_P(PruebaReconocimiento, ReemplazarUnaBaseExistentePreguntaYNoEsLoPredeterminado) {
  const QString existente = db().databaseName();
  // In SQLite the database name is the path of its file, so a path with another ending stands for
  // one that does not exist.
  const QString inexistente = mariadb() ? nueva_ : db().databaseName() + QStringLiteral(".otra");
  // Nothing would be lost, so the answer is true without asking.
  EXPECT_TRUE(ReconocimientoBaseDatos::ConfirmarReemplazoDB(db(), inexistente));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  // No answer is scripted, so the default button decides, and it means No.
  EXPECT_FALSE(ReconocimientoBaseDatos::ConfirmarReemplazoDB(db(), existente));
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_EQ(mensajes_->ultima().estilo & vb::DefaultButton2, vb::DefaultButton2);
  mensajes_->responder(vb::Yes);
  EXPECT_TRUE(ReconocimientoBaseDatos::ConfirmarReemplazoDB(db(), existente));
  mensajes_->limpiar();
  // An empty name, or one with a backquote, is refused without a question, so false does not
  // always mean that the person said No.
  EXPECT_FALSE(ReconocimientoBaseDatos::ConfirmarReemplazoDB(db(), QString()));
  if (mariadb()) {
    EXPECT_FALSE(ReconocimientoBaseDatos::ConfirmarReemplazoDB(db(), QStringLiteral("x`; DROP")));
  }
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(PruebaReconocimiento);

TEST(VersionScripts, EsElUltimoMarcadorDeLasActualizaciones) {
  // The second number given to GuionesPrueba is the last update marker, and that is the version
  // returned. The temporary lives until the end of the whole statement, so its folder is still
  // there while it is read.
  EXPECT_EQ(ReconocimientoBaseDatos::VersionScripts(GuionesPrueba(2, 5).carpeta()), 5);
  // A folder that does not exist gives -1, which cannot be mistaken for the 5 of real scripts.
  EXPECT_EQ(ReconocimientoBaseDatos::VersionScripts(QStringLiteral("/no/existe")), -1);
}

}  // namespace
