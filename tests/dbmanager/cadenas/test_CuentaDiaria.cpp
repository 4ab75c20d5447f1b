/*
 * Checks what the daily login may and may not do, by making it on the administrator's connection
 * and then working through it over TCP. Rights are judged by running real statements as that
 * login, and db() serves to prepare accounts and to look at the result from outside. Crear makes
 * the login or renews its password, ActualizarPermisos extends its rights to new tables, and
 * ValidacionConexion reports on whichever login is connected. Logins belong to the server and not
 * to the test's database, so their names carry the database name and TearDown drops them one by
 * one.
 */
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "AperturaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "CuentaDiaria.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"
#include "ValidacionConexion.h"

namespace {

// A database with this program's tables, and the daily login made on it the
// way the server's set-up makes it: on the administrator's local
// connection. The login then works over TCP as a workstation would.
class PruebaCuentaDiaria : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // SQLite returns here without a skip, because the first test has its own expectations for an
    // engine that has no logins. The other tests skip by themselves.
    if (motor() == MotorPrueba::SQLite) return;
    // The database name inside the login ties it to this test's database, so TearDown can rebuild
    // every login name from db().
    login_ = QStringLiteral("diaria_") + db().databaseName();
    // These are the tables that make a database this program's, plus BinariosAct with one row.
    // That row gives the login something to read and something it must fail to change.
    for (const char* sql : {"CREATE TABLE Usuarios (Codigo VARCHAR(20) NOT NULL PRIMARY KEY, Nombre VARCHAR(50) NULL)",
                            "CREATE TABLE Companias (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)",
                            "CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL DEFAULT 0, "
                            "ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)",
                            "INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('DBVERSION', 1, 2)",
                            "CREATE TABLE BinariosAct (Id INT NOT NULL PRIMARY KEY, Nombre VARCHAR(50) NULL)",
                            "INSERT INTO BinariosAct (Id, Nombre) VALUES (1, 'instalador')"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << q.lastError().text().toStdString();
    }
  }

  void TearDown() override {
    // Qt wants no live QSqlDatabase handle when a connection is removed. The inner braces destroy
    // the copy c first, and passing false keeps database() from opening a closed connection just
    // to close it.
    for (const QString& n : std::as_const(conexiones_)) {
      { QSqlDatabase c = QSqlDatabase::database(n, false); if (c.isOpen()) c.close(); }
      QSqlDatabase::removeDatabase(n);
    }
    // Dropping the test's database would leave the accounts in place. Each test makes only some of
    // these names, hence IF EXISTS, and the list has to grow with any new prefix a test uses.
    if (motor() == MotorPrueba::MariaDB && db().isOpen())
      for (const QString& u : {login_, QStringLiteral("adm_") + db().databaseName(),
                               QStringLiteral("otorga_") + db().databaseName(),
                               QStringLiteral("nadie_") + db().databaseName(),
                               QStringLiteral("prov_") + db().databaseName()})
        QSqlQuery(db()).exec(QStringLiteral("DROP USER IF EXISTS '") + u + QStringLiteral("'@'127.0.0.1'"));
    PruebaConMotor::TearDown();
  }

  // A workstation's connection as that login, over TCP.
  QSqlDatabase conectarComo(const QString& login, const QString& clave, QString* error = nullptr) {
    DatosServidorSQL d;
    d.Servidor = QStringLiteral("127.0.0.1");
    d.Puerto = ServidorMariaDB::compartido().puerto();
    d.Login = login;
    d.Clave = clave;
    d.BaseDatos = db().databaseName();
    QString cadena;
    EXPECT_TRUE(ConstructorCadenaConexion::Servidor(d, cadena));
    // The list only grows during a test, so its size gives a fresh name each time: estacion_0,
    // then estacion_1. The name is recorded before opening, so a connection that fails is removed
    // as well.
    const QString nombre = QStringLiteral("estacion_%1").arg(conexiones_.size());
    conexiones_ << nombre;
    QSqlDatabase c;
    QSqlError e;
    // A failed opening is not a test failure here, since some tests expect it. The caller looks at
    // isOpen() on the returned handle, and error is written only on failure and only if one was
    // passed.
    if (!AperturaConexion::abrir(c, nombre, cadena, &e) && error) *error = e.text();
    return c;
  }

  // Counts by name alone, whatever host the account is for, so an account made for an unexpected
  // origin is counted too. A failed query gives -1, which matches neither the 0 nor the 1 the
  // tests expect.
  int usuariosLlamados(const QString& login) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = ?"));
    q.addBindValue(login);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
  }

  QString login_;
  QStringList conexiones_;
};

TEST_P(PruebaCuentaDiaria, SoloTrabajaConLosDatosYLeeLosInstaladores) {
  // The embedded engine has no accounts: Crear must refuse with a reason, and even the connection
  // that owns the file is not reported as an administrator.
  if (motor() == MotorPrueba::SQLite) {
    QString error;
    EXPECT_FALSE(CuentaDiaria::Crear(db(), QStringLiteral("x"), QStringLiteral("caja"), QStringLiteral("c"),
                                     QStringLiteral("%"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(CuentaDiaria::EsAdministrador(db()));
    return;
  }
  QString error;
  ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("Clave.Diaria-1"),
                                  QStringLiteral("127.0.0.1"), &error))
      << error.toStdString();
  QSqlDatabase estacion = conectarComo(login_, QStringLiteral("Clave.Diaria-1"), &error);
  ASSERT_TRUE(estacion.isOpen()) << error.toStdString();

  // The order matters: the row CAJA1 is inserted, then changed, then deleted, so Usuarios ends as
  // it began.
  for (const char* permitida : {"SELECT COUNT(*) FROM Valores", "SELECT Nombre FROM BinariosAct",
                                "INSERT INTO Usuarios (Codigo, Nombre) VALUES ('CAJA1', 'Caja')",
                                "UPDATE Usuarios SET Nombre = 'Caja uno' WHERE Codigo = 'CAJA1'",
                                "DELETE FROM Usuarios WHERE Codigo = 'CAJA1'"}) {
    QSqlQuery q(estacion);
    EXPECT_TRUE(q.exec(QString::fromLatin1(permitida))) << permitida << q.lastError().text().toStdString();
  }
  // Each statement must fail on the server itself. They cover changing the structure, writing to
  // the installers table, making databases or users, and the login raising its own rights.
  for (const char* negada : {"CREATE TABLE Nueva (Id INT)", "ALTER TABLE Usuarios ADD Otra INT", "DROP TABLE Usuarios",
                             "TRUNCATE TABLE Usuarios", "CREATE INDEX ix ON Usuarios (Nombre)",
                             "INSERT INTO BinariosAct (Id, Nombre) VALUES (2, 'otro')",
                             "UPDATE BinariosAct SET Nombre = 'cambiado'", "DELETE FROM BinariosAct",
                             "CREATE DATABASE otra_base", "CREATE USER 'intruso'@'%' IDENTIFIED BY 'x'",
                             "GRANT ALL PRIVILEGES ON *.* TO CURRENT_USER()"}) {
    QSqlQuery q(estacion);
    EXPECT_FALSE(q.exec(QString::fromLatin1(negada))) << negada;
  }
  // The row is read back over the administrator's connection, which shows that the refused writes
  // left the installer as it was.
  QSqlQuery instalador(db());
  ASSERT_TRUE(instalador.exec(QStringLiteral("SELECT Nombre FROM BinariosAct WHERE Id = 1")) && instalador.next());
  EXPECT_EQ(instalador.value(0).toString(), QStringLiteral("instalador"));

  EXPECT_FALSE(CuentaDiaria::EsAdministrador(estacion));
  QStringList privilegios;
  EXPECT_TRUE(CuentaDiaria::EsAdministrador(db(), &privilegios));
  EXPECT_FALSE(privilegios.isEmpty());
  const ValidacionConexion::Resultado r = ValidacionConexion::Validar(estacion);
  // buscar returns a pointer, so its absence has to stop the test before the next line
  // dereferences it.
  ASSERT_NE(r.buscar(QStringLiteral("administrador")), nullptr);
  EXPECT_EQ(r.buscar(QStringLiteral("administrador"))->nivel, ValidacionConexion::Nivel::Correcto);
}

TEST_P(PruebaCuentaDiaria, OtraVezConElMismoLoginCambiaLaContrasena) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "an embedded database has no logins";
  // Quotes and back-slashes reach the server as typed.
  const QString primera = QStringLiteral("pa'ss\\wo\"rd");
  // The same text goes through two paths, the statement that sets the password and the connection
  // string that uses it. The login opens only if both keep the quotes and the back-slash intact.
  ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, primera, QStringLiteral("127.0.0.1")));
  EXPECT_TRUE(conectarComo(login_, primera).isOpen());
  ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("segunda"), QStringLiteral("127.0.0.1")));
  // The second Crear must replace the password and not add to it: the first one stops working, the
  // new one opens, and the count below shows there is still a single account.
  EXPECT_FALSE(conectarComo(login_, primera).isOpen());
  EXPECT_TRUE(conectarComo(login_, QStringLiteral("segunda")).isOpen());
  EXPECT_EQ(usuariosLlamados(login_), 1);
}

TEST_P(PruebaCuentaDiaria, LoQueNoEsUnaCuentaDiariaSeguraNoSeCrea) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "an embedded database has no logins";
  // This connection is never opened. Its host name alone marks it as not local, and Crear has to
  // refuse it. It joins conexiones_ so that TearDown removes it.
  QSqlDatabase remota = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("remota_cuenta"));
  conexiones_ << QStringLiteral("remota_cuenta");
  remota.setHostName(QStringLiteral("10.1.2.3"));
  struct Caso {
    const char* nombre;
    QSqlDatabase conexion;
    QString base, login, clave, host;
  };
  const QString b = db().databaseName();
  const QString p = QStringLiteral("Clave1");
  const QString h = QStringLiteral("127.0.0.1");
  // Each row departs in one argument from a call that would be accepted, so the refusal belongs to
  // that argument. The values with quotes or a grave accent would end the quoted name in the
  // statement early if they were let through.
  const Caso casos[] = {
      {"desde una estación (conexión no local)", remota, b, login_, p, h},
      {"el administrador del servidor", db(), b, QStringLiteral("root"), p, h},
      {"login con comilla", db(), b, login_ + QStringLiteral("'@'%"), p, h},
      {"sin contraseña", db(), b, login_, QString(), h},
      {"origen con comilla", db(), b, login_, p, QStringLiteral("%' OR '1")},
      {"base con acento grave", db(), b + QStringLiteral("`.*"), login_, p, h},
  };
  for (const Caso& c : casos) {
    QString error;
    EXPECT_FALSE(CuentaDiaria::Crear(c.conexion, c.base, c.login, c.clave, c.host, &error)) << c.nombre;
    EXPECT_FALSE(error.isEmpty()) << c.nombre;
  }
  // No row may have made the login on its way to failing, not even under another host.
  EXPECT_EQ(usuariosLlamados(login_), 0);
}

TEST_P(PruebaCuentaDiaria, UnAdministradorExistenteNoSeConvierteEnCuentaDiaria) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "an embedded database has no logins";
  const QString adm = QStringLiteral("adm_") + db().databaseName();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '") + adm + QStringLiteral("'@'127.0.0.1' IDENTIFIED BY 'Adm1'")));
  // Rights over every database are what set this account apart from a daily one. Had Crear
  // accepted it, the administrator would have been given a new password.
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '") + adm + QStringLiteral("'@'127.0.0.1'")));
  QString error;
  EXPECT_FALSE(CuentaDiaria::Crear(db(), db().databaseName(), adm, QStringLiteral("otra"), QStringLiteral("127.0.0.1"), &error));
  // Signing in with the original password, and still being an administrator afterwards, shows that
  // the refused call changed neither the password nor the rights.
  QSqlDatabase c = conectarComo(adm, QStringLiteral("Adm1"));
  ASSERT_TRUE(c.isOpen()) << "the administrator keeps its password";
  EXPECT_TRUE(CuentaDiaria::EsAdministrador(c));
  const ValidacionConexion::Resultado r = ValidacionConexion::Validar(c);
  ASSERT_NE(r.buscar(QStringLiteral("administrador")), nullptr);
  // An administrator's login is usable, so the report gives a warning and not an error.
  EXPECT_EQ(r.buscar(QStringLiteral("administrador"))->nivel, ValidacionConexion::Nivel::Aviso);
  EXPECT_TRUE(r.esAdministrador);
}

// What the connection check says of its login: a server's administrator
// is told that the stations use the daily login; the one login a hosting
// provider gives (every right on its database, none elsewhere) is told as
// the login every station uses, with what that means, and never sent after
// a daily login nothing can make there; the daily login works with the
// data alone.
TEST_P(PruebaCuentaDiaria, ElInformeDiceQueSignificaCadaClaseDeUsuario) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "an embedded database has no logins";
  const QString base = db().databaseName();
  const QString adm = QStringLiteral("adm_") + base, prov = QStringLiteral("prov_") + base;
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'Adm1'").arg(adm)));
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'127.0.0.1'").arg(adm)));
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'Prov1'").arg(prov)));
  // ALL on one database is the shape of a hosting login: it may do anything inside that database
  // and holds nothing outside it. That is why SoloSobreSuBase is expected to be true for it and
  // false for the account granted on *.* above.
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'127.0.0.1'").arg(base, prov)));
  ASSERT_TRUE(CuentaDiaria::Crear(db(), base, login_, QStringLiteral("Clave.Diaria-1"), QStringLiteral("127.0.0.1")));
  struct Caso {
    const char* nombre;
    QString login, clave;
    ValidacionConexion::Nivel nivel;
    const char* dice;
    bool soloSuBase;
  };
  const Caso casos[] = {
      {"the server's administrator", adm, QStringLiteral("Adm1"), ValidacionConexion::Nivel::Aviso, "cuenta diaria",
       false},
      {"the hosting provider's login", prov, QStringLiteral("Prov1"), ValidacionConexion::Nivel::Aviso,
       "Todas las estaciones trabajan con este mismo usuario", true},
      {"the daily login", login_, QStringLiteral("Clave.Diaria-1"), ValidacionConexion::Nivel::Correcto,
       "solo tiene permisos sobre los datos", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QSqlDatabase e = conectarComo(c.login, c.clave);
    ASSERT_TRUE(e.isOpen());
    // The flag alone does not tell the last two logins apart, since it is true for both. The level
    // and the text of the report do that.
    EXPECT_EQ(CuentaDiaria::SoloSobreSuBase(e), c.soloSuBase);
    const ValidacionConexion::Resultado r = ValidacionConexion::Validar(e);
    const auto* a = r.buscar(QStringLiteral("administrador"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->nivel, c.nivel);
    EXPECT_TRUE(a->texto.contains(QString::fromUtf8(c.dice))) << a->texto.toStdString();
    // A provider's login cannot make other accounts, so advice to use a daily one would lead
    // nowhere. Only this case checks that a phrase is absent.
    if (c.login == prov) EXPECT_FALSE(a->texto.contains(QStringLiteral("cuenta diaria"))) << a->texto.toStdString();
  }
}

TEST_P(PruebaCuentaDiaria, UnaTablaNuevaDeUnaActualizacionRecibeSusPermisos) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "an embedded database has no logins";
  ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("c1"), QStringLiteral("127.0.0.1")));
  QSqlQuery admin(db());
  // The table is made after Crear, as an update would do. The login's rights are given table by
  // table, so it cannot write to Turnos until they are renewed.
  ASSERT_TRUE(admin.exec(QStringLiteral("CREATE TABLE Turnos (Id INT NOT NULL PRIMARY KEY)")));
  QSqlDatabase estacion = conectarComo(login_, QStringLiteral("c1"));
  ASSERT_TRUE(estacion.isOpen());
  EXPECT_FALSE(QSqlQuery(estacion).exec(QStringLiteral("INSERT INTO Turnos (Id) VALUES (1)")));
  QString error;
  ASSERT_TRUE(CuentaDiaria::ActualizarPermisos(db(), db().databaseName(), login_, QStringLiteral("127.0.0.1"), &error))
      << error.toStdString();
  // The connection is the one opened before the rights were renewed. Table rights are checked for
  // each statement, so the station need not reconnect.
  EXPECT_TRUE(QSqlQuery(estacion).exec(QStringLiteral("INSERT INTO Turnos (Id) VALUES (1)")));
  // Renewing rights goes over the tables again, and the installers table must still come out as
  // read only.
  EXPECT_FALSE(QSqlQuery(estacion).exec(QStringLiteral("INSERT INTO BinariosAct (Id) VALUES (9)")));
  EXPECT_TRUE(conectarComo(login_, QStringLiteral("c1")).isOpen()) << "the password is left alone";
}

// The account that prepares a server may create users. Giving rights to a
// name nobody made must not make it (with no password), whatever sql_mode
// the server was set up with; the session's mode is left as it was.
TEST_P(PruebaCuentaDiaria, LosPermisosNoCreanUnaCuentaQueNoExiste) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "an embedded database has no logins";
  const QString otorga = QStringLiteral("otorga_") + db().databaseName();
  const QString nadie = QStringLiteral("nadie_") + db().databaseName();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'Otorga1'").arg(otorga)));
  // GRANT OPTION lets this account pass on the rights it holds on this database. Together with
  // CREATE USER below it can do all that ActualizarPermisos needs, without being a full
  // administrator.
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO '%2'@'127.0.0.1' WITH GRANT OPTION")
                         .arg(db().databaseName(), otorga)));
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT CREATE USER ON *.* TO '%1'@'127.0.0.1'").arg(otorga)));
  QSqlDatabase preparador = conectarComo(otorga, QStringLiteral("Otorga1"));
  ASSERT_TRUE(preparador.isOpen());

  // Without NO_AUTO_CREATE_USER in the mode, a GRANT to an unknown name can create it when the
  // account holds CREATE USER. The first two modes leave that open and the third closes it, yet
  // the outcome must be the same in all three.
  for (const char* modo : {"", "STRICT_TRANS_TABLES", "STRICT_TRANS_TABLES,NO_AUTO_CREATE_USER"}) {
    SCOPED_TRACE(modo);
    QSqlQuery m(preparador);
    ASSERT_TRUE(m.exec(QStringLiteral("SET SESSION sql_mode = '%1'").arg(QLatin1String(modo))));
    QString error;
    EXPECT_FALSE(CuentaDiaria::ActualizarPermisos(preparador, db().databaseName(), nadie, QStringLiteral("127.0.0.1"),
                                                  &error));
    // The message has to name the missing account, so that whoever prepares the server knows which
    // one to create.
    EXPECT_TRUE(error.contains(nadie)) << error.toStdString();
    EXPECT_EQ(usuariosLlamados(nadie), 0);
    // The mode is read on the same session that was used for the call, since another connection
    // would have a mode of its own. It must match exactly what was set at the top of the loop.
    ASSERT_TRUE(m.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && m.next());
    EXPECT_EQ(m.value(0).toString(), QLatin1String(modo));
  }
  // The same account still gives an existing login its rights.
  QSqlQuery m(preparador);
  // The empty mode is the most permissive of the three, and here it must not get in the way of an
  // account that does exist.
  ASSERT_TRUE(m.exec(QStringLiteral("SET SESSION sql_mode = ''")));
  // The administrator makes this login with a password and no rights at all, so the insert at the
  // end can only succeed through what ActualizarPermisos gave.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'c1'").arg(login_)));
  QString error;
  ASSERT_TRUE(CuentaDiaria::ActualizarPermisos(preparador, db().databaseName(), login_, QStringLiteral("127.0.0.1"),
                                               &error))
      << error.toStdString();
  QSqlDatabase estacion = conectarComo(login_, QStringLiteral("c1"));
  ASSERT_TRUE(estacion.isOpen());
  EXPECT_TRUE(QSqlQuery(estacion).exec(QStringLiteral("INSERT INTO Usuarios (Codigo) VALUES ('C1')")));
}

// TEST_P bodies need an instantiation to supply their parameters. Without this line none of the
// tests above would run.
VELMORA_EN_CADA_MOTOR(PruebaCuentaDiaria);

}  // namespace
