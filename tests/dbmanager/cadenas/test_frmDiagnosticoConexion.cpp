/*
 * Runs the connection diagnosis window against test databases and reads back what it shows. Each
 * test fills in the wait time and the connection string, then either shows the window and lets the
 * event loop carry the diagnosis to its end or calls EjecutarDiagnostico directly. The outcome is
 * read from Resultados, from the labels with the same index and, in one test, from the event log.
 * An environment variable set around each test fixes the Internet line's outcome, so it does not
 * depend on the network.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "CadenaConexion.h"
#include "ConexionDePrueba.h"
#include "DiagnosticoConexion.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "ui/frmDiagnosticoConexion.h"

namespace {

class PruebaVentanaDiagnostico : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    // Nothing listens on port 9 of this computer: the Internet line fails
    // at once instead of waiting for the network.
    qputenv("VELMORA_SITIO_INTERNET", "127.0.0.1:9");
  }
  void TearDown() override {
    // The variable belongs to the whole process, so it would reach later tests if it stayed set.
    qunsetenv("VELMORA_SITIO_INTERNET");
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  RegistroEventosEnMemoria eventos_;
};

TEST_P(PruebaVentanaDiagnostico, MuestraCadaLineaYVuelveADiagnosticarDesdeCero) {
  frmDiagnosticoConexion f;
  // Set before show(), which is enough to start a diagnosis: nothing else is called before the
  // results are awaited.
  f.TiempoEsperaMs(300);
  f.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  f.show();
  // Four results and a visible retry button together mark the end of a run; qWaitFor keeps
  // processing events meanwhile, so the window can work.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Resultados().size() == 4 && f.bReintentar()->isVisible(); }, 5000));
  EXPECT_FALSE(f.Resultados()[0].exito);
  EXPECT_TRUE(f.Resultados()[1].exito);
  EXPECT_TRUE(f.Resultados()[2].exito);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(f.lblResultado(i)->isVisible()) << i;
    EXPECT_EQ(f.lblResultado(i)->property("exito").toBool(), f.Resultados()[i].exito) << i;
    EXPECT_EQ(f.lblCampo(i)->text(), f.Resultados()[i].detalle) << i;
  }
  EXPECT_EQ(eventos_.entradas().size(), 4u);
  f.bReintentar()->click();
  // Checked with no wait, so the click has to finish the run before it returns. Four and not eight
  // shows that the earlier results were replaced, while the log keeps both runs.
  EXPECT_EQ(f.Resultados().size(), 4);
  EXPECT_EQ(eventos_.entradas().size(), 8u) << "every run logs each test again";
  f.bCancelar()->click();
  EXPECT_FALSE(f.isVisible());
}

// A line longer than the window has room for (the warnings a server's
// check may add) is shown whole, to be scrolled to, not cut at the foot of
// the window.
TEST_P(PruebaVentanaDiagnostico, UnaLineaLargaSeMuestraEnteraYNoCortada) {
  frmDiagnosticoConexion f;
  f.TiempoEsperaMs(300);
  f.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Resultados().size() == 4 && f.bReintentar()->isVisible(); }, 5000));
  QStringList largo;
  for (int i = 0; i < 40; ++i) largo << QStringLiteral("Aviso %1: una comprobación más del servidor.").arg(i);
  QLabel* l = f.lblCampo(DiagnosticoConexion::kBaseDeDatos);
  l->setText(largo.join(u'\n'));
  // The window is laid out again through the event loop, so the label's height is not settled when
  // setText returns.
  QTest::qWait(50);
  // heightForWidth gives the height the text needs at the label's present width, so anything
  // smaller means cut text. With the limit of 768 below, the 40 lines cannot pass by stretching
  // the window.
  EXPECT_GE(l->height(), l->heightForWidth(l->width())) << "the line is squeezed into less than its text needs";
  EXPECT_TRUE(f.bReintentar()->isVisible());
  EXPECT_LE(f.height(), 768);
}

TEST_P(PruebaVentanaDiagnostico, SinNombreDeServidorLasDosUltimasNoSeEjecutan) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "the embedded database has no server name";
  frmDiagnosticoConexion f;
  f.TiempoEsperaMs(300);
  // Names under .invalid are reserved never to resolve, so the lookup fails whatever network the
  // test runs on.
  f.CadenaConexion = QStringLiteral("Provider=QMYSQL;Server=nombre-que-no-existe.invalid;User ID=u;Password=p");
  f.EjecutarDiagnostico();
  // Only the Internet and name lines leave a result: with no address found, the two after them are
  // not run.
  ASSERT_EQ(f.Resultados().size(), 2);
  EXPECT_FALSE(f.Resultados()[1].exito);
  EXPECT_FALSE(f.lblResultado(2)->isVisible());
  EXPECT_TRUE(f.lblCampo(3)->text().isEmpty());
}

// A wrong password and a stopped server: the window's last line says in
// Spanish which of the two it is, naming the server with its port and the
// database, never the password.
TEST_P(PruebaVentanaDiagnostico, UnaContrasenaEquivocadaYUnServidorDetenidoSeDicenEnEspanol) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "the embedded database has no login";
  // A daily login of the shop, made where the set-up makes it.
  const QString login = QStringLiteral("caja_diag_%1").arg(QCoreApplication::applicationPid());
  // Accounts belong to the server and not to the test database, hence the process id in the
  // login's name and the DROP USER at the end.
  QSqlQuery admin(db());
  ASSERT_TRUE(admin.exec(QStringLiteral("CREATE USER IF NOT EXISTS '%1'@'%' IDENTIFIED BY 'Buena1'").arg(login)));
  ASSERT_TRUE(admin.exec(QStringLiteral("GRANT SELECT ON `%1`.* TO '%2'@'%'").arg(db().databaseName(), login)));
  CadenaConexion buena;
  buena.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  buena.establecer(QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
  buena.establecer(QStringLiteral("Port"), QString::number(ServidorMariaDB::compartido().puerto()));
  buena.establecer(QStringLiteral("User ID"), login);
  struct Caso {
    const char* nombre;
    quint16 puerto;
    int lineaQueFalla;
    const char* texto;
  };
  const quint16 puerto = buena.valor(QStringLiteral("Port")).toUShort();
  // Both cases give all four results, since the address needs no lookup that could fail. With the
  // wrong password the server is reached and the database line fails; on port 9 the IP connection
  // line fails, yet the last line must still explain it.
  const Caso casos[] = {
      {"contraseña equivocada", puerto, DiagnosticoConexion::kBaseDeDatos,
       "la contraseña no es correcta o el usuario no existe"},
      {"servidor detenido", 9, DiagnosticoConexion::kConexionIP, "no responde"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CadenaConexion cadena = buena;
    cadena.establecer(QStringLiteral("Port"), QString::number(c.puerto));
    // A semicolon also separates the fields of a connection string, so this value tests that it is
    // kept whole. Looking for Equivocada alone below would also catch a password shown cut at that
    // point.
    cadena.establecer(QStringLiteral("Password"), QStringLiteral("Equivocada;77"));
    cadena.establecer(QStringLiteral("Database"), QStringLiteral("tienda_norte"));
    frmDiagnosticoConexion f;
    f.TiempoEsperaMs(300);
    f.CadenaConexion = cadena.texto();
    f.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Resultados().size() == 4 && f.bReintentar()->isVisible(); }, 8000));
    EXPECT_FALSE(f.Resultados()[c.lineaQueFalla].exito);
    const QString ultima = f.lblCampo(DiagnosticoConexion::kBaseDeDatos)->text();
    EXPECT_TRUE(ultima.contains(QString::fromUtf8(c.texto))) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains(QStringLiteral("127.0.0.1:%1").arg(c.puerto))) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains(QStringLiteral("tienda_norte"))) << ultima.toStdString();
    // All four lines are searched, not only the last, so a password shown by an earlier step is
    // caught as well.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.lblCampo(i)->text().contains(QStringLiteral("Equivocada"))) << i;
    f.bCancelar()->click();
  }
  admin.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(login));
}

VELMORA_EN_CADA_MOTOR(PruebaVentanaDiagnostico);

}  // namespace
