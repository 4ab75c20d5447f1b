// A server connection that does not open says why in Spanish, with the
// server and its port, the database and the login, never the password:
// for the reasons a shop meets (a wrong daily password, a stopped server,
// a name that does not exist), on the test run's private server, and in
// the message the program's database object shows when it cannot open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServidorMariaDB.h"
#include "clsDB.h"

namespace {

class ExplicacionFalloConexion : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    auto& servidor = ServidorMariaDB::compartido();
    // A daily login of the shop, made where the set-up makes it.
    admin_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("explicacion_admin"));
    admin_.setUserName(servidor.usuario());
    admin_.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
    ASSERT_TRUE(admin_.open());
    login_ = QStringLiteral("caja_expl_%1").arg(QCoreApplication::applicationPid());
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER IF NOT EXISTS '%1'@'%' IDENTIFIED BY 'Buena1'").arg(login_)));
    // A port nothing listens on.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    cerrado_ = libre.serverPort();
    libre.close();
  }
  void TearDown() override {
    if (admin_.isOpen()) QSqlQuery(admin_).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(login_));
    admin_.close();
    admin_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("explicacion_admin"));
  }
  QString cadena(const QString& servidor, quint16 puerto) const {
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Server"), servidor);
    c.establecer(QStringLiteral("Port"), QString::number(puerto));
    c.establecer(QStringLiteral("Database"), QStringLiteral("tienda_sur"));
    c.establecer(QStringLiteral("User ID"), login_);
    c.establecer(QStringLiteral("Password"), QStringLiteral("Equivocada;5"));
    return c.texto();
  }

  EntornoTemporal entorno_;
  QSqlDatabase admin_;
  QString login_;
  quint16 cerrado_ = 0;
};

TEST_F(ExplicacionFalloConexion, EachReasonIsToldWithTheServerItsPortAndTheDatabase) {
  const quint16 puerto = ServidorMariaDB::compartido().puerto();
  struct Caso {
    const char* nombre;
    QString servidor;
    quint16 puerto;
    const char* texto;
  };
  const Caso casos[] = {
      {"wrong daily password", QStringLiteral("127.0.0.1"), puerto, "la contraseña no es correcta o el usuario no existe"},
      {"stopped server", QStringLiteral("127.0.0.1"), cerrado_, "no responde"},
      {"unknown name", QStringLiteral("nombre-que-no-existe.invalid"), 3306, "No se encuentra el equipo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString cad = cadena(c.servidor, c.puerto);
    QSqlDatabase db;
    QSqlError e;
    const QString nombreQt = QStringLiteral("explicacion_%1").arg(c.puerto);
    ASSERT_FALSE(AperturaConexion::abrir(db, nombreQt, cad, &e));
    const QString t = AperturaConexion::explicarFallo(cad, AperturaConexion::numeroError(e), AperturaConexion::textoError(e));
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreQt);
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.texto))) << t.toStdString();
    EXPECT_TRUE(t.contains(c.servidor + u':' + QString::number(c.puerto))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("tienda_sur"))) << t.toStdString();
    EXPECT_TRUE(t.contains(login_)) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Equivocada"))) << t.toStdString();
  }
  // Another engine, or an error it does not know, is left to the caller.
  EXPECT_TRUE(AperturaConexion::explicarFallo(QStringLiteral("Provider=QSQLITE;Data Source=/x.db"), 1045).isEmpty());
  EXPECT_TRUE(AperturaConexion::explicarFallo(cadena(QStringLiteral("srv"), 3306), 1146).isEmpty());
}

// What the start-up shows when the program's database does not open: the
// reason in the shop's words alone, without the driver's own text or the
// description of an error number that says nothing ("Error definido por la
// aplicación o por el objeto").
TEST_F(ExplicacionFalloConexion, TheProgramsDatabaseObjectShowsTheSpanishReason) {
  struct Caso {
    const char* nombre;
    QString cadena;
    QStringList dice;
  };
  const QString puerto = QString::number(ServidorMariaDB::compartido().puerto());
  CadenaConexion archivo;
  archivo.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
  archivo.establecer(QStringLiteral("Data Source"), entorno_.ruta(QStringLiteral("no/existe/velmora.db")));
  const Caso casos[] = {
      {"wrong daily password", cadena(QStringLiteral("127.0.0.1"), ServidorMariaDB::compartido().puerto()),
       {QStringLiteral("rechazó el usuario"), QStringLiteral("127.0.0.1:") + puerto}},
      {"stopped server", cadena(QStringLiteral("127.0.0.1"), cerrado_),
       {QStringLiteral("no responde"), QStringLiteral("127.0.0.1:%1").arg(cerrado_)}},
      {"embedded file that cannot be opened", archivo.texto(),
       {QStringLiteral("No se pudo abrir la base de datos de Velmora")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    clsDB db;
    db.CadenaDeConexion(c.cadena);
    EXPECT_FALSE(db.AbrirDB(true));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    const QString t = mensajes.ultima().texto;
    for (const QString& d : c.dice) EXPECT_TRUE(t.contains(d)) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Equivocada"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Error definido"))) << t.toStdString();
    EXPECT_FALSE(t.contains(db.UltimoError().driverText(), Qt::CaseInsensitive) && !db.UltimoError().driverText().isEmpty())
        << t.toStdString();
    EXPECT_FALSE(t.contains(db.UltimoError().databaseText(), Qt::CaseInsensitive) &&
                 !db.UltimoError().databaseText().isEmpty())
        << t.toStdString();
  }
}

}  // namespace
