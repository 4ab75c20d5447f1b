// The query object of the search windows on each engine: rows read over a
// connection of their own and handed over through the event loop, a fetch
// abandoned when its window goes, an open transaction searched in place,
// a background connection that never asks anyone anything, and a process
// that ends while a search is still reading.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "ConexionDePrueba.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/HiloBusqueda.h"
#include "busqueda/ResultadoConsultaBusqueda.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

class ConsultaBusquedaPrueba : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE Clientes (idCliente VARCHAR(10) NOT NULL PRIMARY KEY, "
                              "Nombre VARCHAR(40), Saldo DECIMAL(19,4))")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO Clientes VALUES ('C1', 'Ana', 10.5), ('C2', 'Luis', 0), "
                              "('C3', 'Rosa', NULL)")));
  }
  void TearDown() override {
    ConsultaBusqueda::EstablecerPuntoDeEspera({});
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // Lets the fetch end and its rows arrive.
  static void esperarEntrega() {
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
  }

  clsDB db_;
  MensajesGuionados mensajes;
};

TEST_P(ConsultaBusquedaPrueba, LasFilasLleganPorElCicloDeEventos) {
  int completadas = 0;
  ConsultaBusqueda c([&] { ++completadas; });
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente, Nombre, Saldo FROM Clientes ORDER BY idCliente")));
  EXPECT_TRUE(c.EnSegundoPlano());
  EXPECT_EQ(c.EstadoActual(), ConsultaBusqueda::Estado::Cargando);
  ConsultaBusqueda::EsperarSegundoPlano();
  // Read, but not handed over until the event loop runs.
  EXPECT_EQ(completadas, 0);
  EXPECT_EQ(c.Recordset(), nullptr);
  QCoreApplication::processEvents();
  ASSERT_EQ(completadas, 1);
  ASSERT_EQ(c.EstadoActual(), ConsultaBusqueda::Estado::Completa);
  clsRecordset* rs = c.Recordset();
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->Texto(QStringLiteral("Nombre")), QStringLiteral("Ana"));
  // Sizes and types are known although the background connection is gone.
  EXPECT_EQ(rs->DefinedSize(QStringLiteral("Nombre")), 40);
  EXPECT_EQ(rs->Tipo(QStringLiteral("Saldo")), clsRecordset::adCurrency);
  // The main connection was not the one used, and is left as it was.
  EXPECT_TRUE(db_.EstaAbierta());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(ConsultaBusquedaPrueba, UnaConsultaAbandonadaNoLlamaANadie) {
  std::weak_ptr<ResultadoConsultaBusqueda> filas;
  ConsultaBusqueda::EstablecerPuntoDeEspera([&](const std::shared_ptr<ResultadoConsultaBusqueda>& r) { filas = r; });
  int completadas = 0;
  {
    ConsultaBusqueda c([&] { ++completadas; });
    ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes")));
    ConsultaBusqueda::EsperarSegundoPlano();
  }
  ASSERT_FALSE(filas.expired());
  QCoreApplication::processEvents();
  EXPECT_EQ(completadas, 0);
  EXPECT_TRUE(filas.expired());

  // Asked again before the first answer came: only the second one counts.
  ConsultaBusqueda c([&] { ++completadas; });
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = 'C1'")));
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes")));
  esperarEntrega();
  EXPECT_EQ(completadas, 1);
  ASSERT_NE(c.Recordset(), nullptr);
  EXPECT_EQ(c.Recordset()->RecordCount(), 3);

  // Closed while loading: dropped as well.
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes")));
  c.Cerrar();
  esperarEntrega();
  EXPECT_EQ(completadas, 1);
  EXPECT_EQ(c.EstadoActual(), ConsultaBusqueda::Estado::Cerrada);
}

TEST_P(ConsultaBusquedaPrueba, EnUnaTransaccionSeBuscaEnEllaSinEsperarAlHilo) {
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Clientes VALUES ('C9', 'Sin confirmar', 1)")));
  int completadas = 0;
  ConsultaBusqueda c([&] { ++completadas; });
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = 'C9'")));
  EXPECT_FALSE(c.EnSegundoPlano());
  // Even run at once, the rows come through the event loop.
  EXPECT_EQ(completadas, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(completadas, 1);
  ASSERT_NE(c.Recordset(), nullptr);
  EXPECT_EQ(c.Recordset()->RecordCount(), 1);

  // A failure there is known at once.
  ConsultaBusqueda mala([&] { ++completadas; });
  EXPECT_FALSE(mala.Abrir(db_, QStringLiteral("SELECT nada FROM NoExiste")));
  EXPECT_EQ(mala.EstadoActual(), ConsultaBusqueda::Estado::Fallida);
  EXPECT_FALSE(mala.TextoError().isEmpty());
  db_.vRollBackTrans();
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Outside the transaction the background connection does not see it.
  ConsultaBusqueda despues([&] { ++completadas; });
  ASSERT_TRUE(despues.Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = 'C9'")));
  esperarEntrega();
  ASSERT_NE(despues.Recordset(), nullptr);
  EXPECT_EQ(despues.Recordset()->RecordCount(), 0);
}

TEST_P(ConsultaBusquedaPrueba, UnFalloEnSegundoPlanoLlegaComoFallo) {
  int completadas = 0;
  ConsultaBusqueda c([&] { ++completadas; });
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT nada FROM NoExiste")));
  esperarEntrega();
  EXPECT_EQ(completadas, 1);
  EXPECT_EQ(c.EstadoActual(), ConsultaBusqueda::Estado::Fallida);
  EXPECT_EQ(c.Recordset(), nullptr);
  EXPECT_TRUE(c.TextoError().contains(QStringLiteral("NoExiste"), Qt::CaseInsensitive)) << c.TextoError().toStdString();
  // Nothing was asked from the background thread.
  EXPECT_TRUE(mensajes.preguntas().empty());

  clsDB cerrada;
  EXPECT_FALSE(c.Abrir(cerrada, QStringLiteral("SELECT 1")));
  EXPECT_EQ(c.EstadoActual(), ConsultaBusqueda::Estado::Fallida);
}

TEST_P(ConsultaBusquedaPrueba, UnaConexionSinPreguntasNoPreguntaAlPerderElEnlace) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "only a server connection can lose its link";
  QSqlDatabase otra = base().abrirOtraConexion();
  ASSERT_TRUE(otra.isOpen());
  clsDB trabajo;
  // A connection string that cannot connect again.
  CadenaConexion cadena = cadenaConexionDePrueba(motor(), otra);
  cadena.establecer(QStringLiteral("Socket"), QStringLiteral("/nonexistent/velmora.sock"));
  trabajo.CadenaDeConexion(cadena.texto());
  trabajo.ReconexionSinPreguntar(true);
  trabajo.Conexion(otra);
  const qint64 sesion = trabajo.IdSesionServidor();
  matarSesionDePrueba(db(), sesion);
  clsRecordset rs;
  EXPECT_FALSE(trabajo.AbrirRs(rs, QStringLiteral("SELECT idCliente FROM Clientes"), {.avisarError = false}));
  EXPECT_TRUE(mensajes.preguntas().empty());
  trabajo.Conexion(QSqlDatabase());
}

VELMORA_EN_CADA_MOTOR(ConsultaBusquedaPrueba);

// The process ends (std::exit, as main returning does) while a search still
// reads on its own connection, over a connection made for the read or on a
// window's own thread: a database object that outlives main (made before
// anything wrote the settings, as the program's long-lived ones are) goes
// after the settings' own statics, and the read runs into statics it first
// made itself. The end waits for the read, which leaves its mark once past
// the hold; a hang is ended by the alarm and fails as a kill, not as an
// exit.
void terminarConBusquedaEnCurso(const QString& archivo, bool conHilo, const QByteArray& marca) {
  alarm(30);
  static clsDB principal;
  principal.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + archivo);
  if (!principal.AbrirDB(false, true)) std::exit(2);
  // Another database object came and went, saving its settings.
  { clsDB otra; }
  ConsultaBusqueda::EstablecerPuntoDeEspera([marca](const std::shared_ptr<ResultadoConsultaBusqueda>&) {
    QThread::msleep(300);
    const int f = ::open(marca.constData(), O_CREAT | O_WRONLY, 0600);
    if (f >= 0) ::close(f);
  });
  // The window is still up: its query (and its thread) are never destroyed.
  auto* consulta = new ConsultaBusqueda({});
  if (conHilo) consulta->UsarHilo(std::make_shared<HiloBusqueda>());
  if (!consulta->Abrir(principal, QStringLiteral("SELECT idCliente FROM Clientes"))) std::exit(3);
  if (!consulta->EnSegundoPlano()) std::exit(4);
  std::exit(0);
}

TEST(CierreConBusquedaEnCurso, ElProcesoTerminaAunqueUnaBusquedaSigaLeyendo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir dir;
  const QString archivo = dir.filePath(QStringLiteral("b.db"));
  {
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cierre_busqueda"));
    c.setDatabaseName(archivo);
    ASSERT_TRUE(c.open());
    QSqlQuery q(c);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Clientes (idCliente VARCHAR(10) PRIMARY KEY)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Clientes VALUES ('C1'), ('C2')")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("cierre_busqueda"));
  // The child runs this body again from its start, with a folder of its own:
  // the marks go to the folder of the first run.
  constexpr const char* kMarcas = "VELMORA_PRUEBA_MARCAS_CIERRE";
  if (qEnvironmentVariableIsEmpty(kMarcas)) qputenv(kMarcas, QFile::encodeName(dir.path()));
  const QString marcas = qEnvironmentVariable(kMarcas);
  for (const bool conHilo : {false, true}) {
    SCOPED_TRACE(conHilo ? "on the window's thread" : "over a connection of its own");
    const QString marca = marcas + (conHilo ? QStringLiteral("/hilo.fin") : QStringLiteral("/propia.fin"));
    EXPECT_EXIT(terminarConBusquedaEnCurso(archivo, conHilo, QFile::encodeName(marca)),
                ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(QFile::exists(marca)) << "the process ended before the read it had under way";
  }
  qunsetenv(kMarcas);
}

}  // namespace
