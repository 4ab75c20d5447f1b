// The query object of the search windows on each engine: rows read over a
// connection of their own and handed over through the event loop, a fetch
// abandoned when its window goes, an open transaction searched in place,
// and a background connection that never asks anyone anything.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdlib>

#include "ConexionDePrueba.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "busqueda/ConsultaBusqueda.h"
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

// The process ends (main returns) while a search still reads on its own
// connection: a database object that outlives main (made before anything
// wrote the settings, as the program's long-lived ones are) goes after the
// settings' own statics, and the search's thread ends during the exit. A
// hang is ended by the alarm and fails as a kill, not as an exit.
void terminarConBusquedaEnCurso(const QString& archivo) {
  alarm(30);
  static clsDB principal;
  principal.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + archivo);
  if (!principal.AbrirDB(false, true)) std::exit(2);
  // Another database object came and went, saving its settings.
  { clsDB otra; }
  ConsultaBusqueda::EstablecerPuntoDeEspera(
      [](const std::shared_ptr<ResultadoConsultaBusqueda>&) { QThread::msleep(300); });
  // The window is still up: its query is never destroyed.
  auto* consulta = new ConsultaBusqueda({});
  if (!consulta->Abrir(principal, QStringLiteral("SELECT idCliente FROM Clientes"))) std::exit(3);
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
  EXPECT_EXIT(terminarConBusquedaEnCurso(archivo), ::testing::ExitedWithCode(0), "");
}

}  // namespace
