/*
 * Runs the two halves of a server's set-up against a real engine: the administrator's local
 * connection creates the database and the daily login, then a workstation joins over TCP with that
 * login. Both halves take the same diaria_ data, which SetUp fills with names of its own for each
 * test. The scripts come from guiones_, and the answers to questions from mensajes_. The remaining
 * tests check what must not appear on the server when the login is missing or nobody agreed.
 * TearDown drops whatever a test left behind.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <unistd.h>

#include "CadenaConexion.h"
#include "ConfiguracionServidorSQL.h"
#include "EstadoDBCnxManager.h"
#include "GuionesPrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"

namespace {

// The server sets itself up on its administrator's local connection; a
// workstation then joins with the daily login over TCP.
class PruebaConfiguracionServidor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before motor() and the server are used.
    if (IsSkipped() || HasFatalFailure()) return;
    if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "the embedded database has no server to set up";
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    static int n = 0;
    // The process id and a counter that outlives each fixture keep names apart: in process 4120
    // the second set-up gets tienda_4120_2 and the login caja_tienda_4120_2.
    diaria_.BaseDatos = QStringLiteral("tienda_%1_%2").arg(getpid()).arg(++n);
    diaria_.Servidor = QStringLiteral("127.0.0.1");
    diaria_.Puerto = ServidorMariaDB::compartido().puerto();
    diaria_.Login = QStringLiteral("caja_") + diaria_.BaseDatos;
    // The quote has to survive both the statement that makes the login and the connection string,
    // or the workstation could not sign in.
    diaria_.Clave = QStringLiteral("Diaria'1");
  }
  void TearDown() override {
    // TearDown also runs after a skip, when there may be no open connection. The drops come before
    // the base TearDown because they go through db().
    if (motor() == MotorPrueba::MariaDB && db().isOpen()) {
      QSqlQuery q(db());
      q.exec(QStringLiteral("DROP DATABASE IF EXISTS `") + diaria_.BaseDatos + u'`');
      q.exec(QStringLiteral("DROP USER IF EXISTS '") + diaria_.Login + QStringLiteral("'@'127.0.0.1'"));
    }
    PruebaConMotor::TearDown();
  }
  DatosServidorSQL diaria_;
  MensajesGuionados mensajes_;
  GuionesPrueba guiones_;
};

TEST_P(PruebaConfiguracionServidor, ElServidorSePreparaYUnaEstacionSeUneConLaCuentaDiaria) {
  // The set-up asks before it creates anything. SinElSiNoSeCreaNadaEnElServidor leaves this answer
  // out and gets no database.
  mensajes_.responder(vb::Yes);
  const auto servidor = ConfiguracionServidorSQL::ConfigurarServidorLocal(db(), diaria_, QStringLiteral("127.0.0.1"),
                                                                          guiones_.carpeta());
  ASSERT_TRUE(servidor.exito) << servidor.error.toStdString();
  EXPECT_TRUE(servidor.creada);
  EXPECT_EQ(CadenaConexion::leer(servidor.cadena).valor(QStringLiteral("User ID")), diaria_.Login);

  const auto estacion = ConfiguracionServidorSQL::ConfigurarEstacion(diaria_, guiones_.carpeta());
  ASSERT_TRUE(estacion.exito) << estacion.error.toStdString();
  EXPECT_FALSE(estacion.validacion.esAdministrador);
  EXPECT_EQ(estacion.validacion.estado, EstadoBaseDatos::DelSistema);
  // Server and workstation must arrive at the same string, so either can be configured from the
  // other's data.
  EXPECT_EQ(estacion.cadena, servidor.cadena);
}

TEST_P(PruebaConfiguracionServidor, UnaEstacionNuncaCreaNiCambiaLogins) {
  // The login does not exist: the workstation fails and makes nothing.
  DatosServidorSQL d = diaria_;
  auto r = ConfiguracionServidorSQL::ConfigurarEstacion(d, guiones_.carpeta());
  EXPECT_FALSE(r.exito);
  EXPECT_TRUE(r.cadena.isEmpty());
  EXPECT_FALSE(r.error.isEmpty());
  QSqlQuery q(db());
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = ?"));
  q.addBindValue(d.Login);
  ASSERT_TRUE(q.exec() && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  d.Clave.clear();
  r = ConfiguracionServidorSQL::ConfigurarEstacion(d, guiones_.carpeta());
  EXPECT_FALSE(r.exito);
  EXPECT_TRUE(r.validacion.comprobaciones.isEmpty()) << "an empty password is never tried";
}

TEST_P(PruebaConfiguracionServidor, SinElSiNoSeCreaNadaEnElServidor) {
  const auto r = ConfiguracionServidorSQL::ConfigurarServidorLocal(db(), diaria_, QStringLiteral("127.0.0.1"),
                                                                   guiones_.carpeta());
  EXPECT_FALSE(r.exito);
  // Not agreeing is told apart from failing: there is no success, but no error text either.
  EXPECT_TRUE(r.error.isEmpty());
  QSqlQuery q(db());
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
  q.addBindValue(diaria_.BaseDatos);
  ASSERT_TRUE(q.exec() && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = ?"));
  q.addBindValue(diaria_.Login);
  ASSERT_TRUE(q.exec() && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

VELMORA_EN_CADA_MOTOR(PruebaConfiguracionServidor);

}  // namespace
