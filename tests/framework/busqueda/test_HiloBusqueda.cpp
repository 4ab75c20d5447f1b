// A window's own search thread on each engine: its reads keep one
// connection (the server sees the same session each time, unlike reads over
// a new connection), the rows keep their field sizes, a failed read leaves
// the next one working, a window that goes while a read is still running
// does not wait for it, a transaction open on the main connection is
// still searched in place, and whoever waits for the background waits for
// every job of the thread, the closing of its connection among them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QSqlQuery>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QThread>
#include <atomic>

#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/HiloBusqueda.h"
#include "busqueda/ResultadoConsultaBusqueda.h"
#include "busqueda/TrabajosEnSegundoPlano.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

class HiloBusquedaPrueba : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE Clientes (idCliente VARCHAR(10) NOT NULL PRIMARY KEY, "
                              "Nombre VARCHAR(40))")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Clientes VALUES ('C1', 'Ana'), ('C2', 'Luis')")));
    hilo_ = std::make_shared<HiloBusqueda>();
  }
  void TearDown() override {
    ConsultaBusqueda::EstablecerPuntoDeEspera({});
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    hilo_.reset();
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // The first column of every row read through the thread (or, without it,
  // over a new connection); "ERROR" when the read failed.
  QStringList leer(const QString& sql, bool conHilo = true) {
    ConsultaBusqueda c({});
    if (conHilo) c.UsarHilo(hilo_);
    if (!c.Abrir(db_, sql)) return {QStringLiteral("ERROR")};
    ConsultaBusqueda::EsperarSegundoPlano();
    QCoreApplication::processEvents();
    clsRecordset* rs = c.Recordset();
    if (!rs) return {QStringLiteral("ERROR")};
    QStringList r;
    for (; !rs->Eof(); rs->MoveNext()) r << rs->Valor(0).toString();
    return r;
  }

  clsDB db_;
  std::shared_ptr<HiloBusqueda> hilo_;
  MensajesGuionados mensajes;
};

TEST_P(HiloBusquedaPrueba, LeeEnSegundoPlanoConSusTamanos) {
  ConsultaBusqueda::PrepararHilo(*hilo_, db_);
  ConsultaBusqueda c({});
  c.UsarHilo(hilo_);
  ASSERT_TRUE(c.Abrir(db_, QStringLiteral("SELECT idCliente, Nombre FROM Clientes ORDER BY idCliente")));
  EXPECT_TRUE(c.EnSegundoPlano());
  ConsultaBusqueda::EsperarSegundoPlano();
  QCoreApplication::processEvents();
  clsRecordset* rs = c.Recordset();
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->DefinedSize(QStringLiteral("Nombre")), 40);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(HiloBusquedaPrueba, UnaSolaConexionEntreLecturas) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "only the server tells its sessions apart";
  const QString sesion = QStringLiteral("SELECT CONNECTION_ID()");
  const QStringList primera = leer(sesion);
  ASSERT_EQ(primera.size(), 1);
  EXPECT_EQ(leer(sesion), primera);
  // Not the main connection's, and a read without the thread gets another.
  EXPECT_NE(QString::number(db_.IdSesionServidor()), primera.front());
  EXPECT_NE(leer(sesion, false), primera);
}

TEST_P(HiloBusquedaPrueba, TrasUnaLecturaFallidaLaSiguienteFunciona) {
  EXPECT_EQ(leer(QStringLiteral("SELECT idCliente FROM NoExiste")), QStringList{QStringLiteral("ERROR")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idCliente FROM Clientes ORDER BY idCliente")), (QStringList{"C1", "C2"}));
  EXPECT_TRUE(mensajes.preguntas().empty()) << "a background read never asks anyone";
}

TEST_P(HiloBusquedaPrueba, UnaTransaccionAbiertaSeBuscaEnSuConexion) {
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Clientes VALUES ('C3', 'Rosa')")));
  EXPECT_EQ(leer(QStringLiteral("SELECT idCliente FROM Clientes ORDER BY idCliente")), (QStringList{"C1", "C2", "C3"}));
  db_.vRollBackTrans();
}

TEST_P(HiloBusquedaPrueba, LaVentanaSeVaSinEsperarLaLecturaEnCurso) {
  QSemaphore leida, seguir;
  ConsultaBusqueda::EstablecerPuntoDeEspera([&](const std::shared_ptr<ResultadoConsultaBusqueda>&) {
    leida.release();
    seguir.acquire();
  });
  int completadas = 0;
  auto c = std::make_unique<ConsultaBusqueda>([&] { ++completadas; });
  c->UsarHilo(hilo_);
  ASSERT_TRUE(c->Abrir(db_, QStringLiteral("SELECT idCliente FROM Clientes")));
  ASSERT_TRUE(leida.tryAcquire(1, 10000));
  // The read is held on the thread: the query object and the thread go now.
  c.reset();
  hilo_.reset();
  seguir.release();
  ConsultaBusqueda::EsperarSegundoPlano();
  QCoreApplication::processEvents();
  EXPECT_EQ(completadas, 0);
  // A new thread reads as before.
  hilo_ = std::make_shared<HiloBusqueda>();
  ConsultaBusqueda::EstablecerPuntoDeEspera({});
  EXPECT_EQ(leer(QStringLiteral("SELECT idCliente FROM Clientes ORDER BY idCliente")), (QStringList{"C1", "C2"}));
}

TEST_P(HiloBusquedaPrueba, LaEsperaIncluyeCadaTrabajoDelHiloYElCierreDeSuConexion) {
  ASSERT_EQ(leer(QStringLiteral("SELECT idCliente FROM Clientes ORDER BY idCliente")), (QStringList{"C1", "C2"}));
  const auto conexionesDeHilos = [] {
    return QSqlDatabase::connectionNames().filter(QStringLiteral("velmora_hilo_busqueda_"));
  };
  ASSERT_EQ(conexionesDeHilos().size(), 1);
  // Any job of the thread, not only a read, is waited for.
  std::atomic<bool> hecho{false};
  hilo_->Ejecutar([&](HiloBusqueda::EnHilo&) {
    QThread::msleep(200);
    hecho = true;
  });
  ConsultaBusqueda::EsperarSegundoPlano();
  EXPECT_TRUE(hecho);
  // The window goes: the wait ends once its thread has closed its connection.
  hilo_.reset();
  ConsultaBusqueda::EsperarSegundoPlano();
  EXPECT_TRUE(conexionesDeHilos().isEmpty());
}

VELMORA_EN_CADA_MOTOR(HiloBusquedaPrueba);

// The process's end waits for the thread's jobs after its application
// object is gone (a window's thread let go of last, as the program ends): a
// thread that reached its loop only then never ran them, and the program
// hung as it ended. In a child process, the application destroyed first.
TEST(HiloBusquedaSinAplicacion, LosTrabajosCorrenSinElObjetoDeLaAplicacion) {
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    close(tubo[0]);
    QCoreApplication::instance()->~QCoreApplication();
    QSemaphore hecho;
    {
      HiloBusqueda hilo;
      hilo.Ejecutar([&](HiloBusqueda::EnHilo&) { hecho.release(); });
    }
    const char r = hecho.tryAcquire(1, 5000) ? '1' : '0';
    TrabajosEnSegundoPlano::Esperar();
    (void)!write(tubo[1], &r, 1);
    _exit(0);
  }
  close(tubo[1]);
  char r = 0;
  pollfd p{tubo[0], POLLIN, 0};
  const bool respondio = poll(&p, 1, 15000) == 1 && read(tubo[0], &r, 1) == 1;
  close(tubo[0]);
  kill(hijo, SIGKILL);
  waitpid(hijo, nullptr, 0);
  EXPECT_TRUE(respondio) << "the child hung waiting for the thread's jobs";
  EXPECT_EQ(r, '1');
}

}  // namespace
