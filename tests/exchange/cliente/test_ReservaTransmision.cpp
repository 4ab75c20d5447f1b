// The one-transmission mark of this computer: held only while a
// transmission runs, never by two clients (of this process, of two threads
// or of two processes), let go at the end of a transmission and with its
// client, and not counted once its holder was killed. Development mode
// counts as holding it without taking it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <barrier>
#include <cstdio>
#include <thread>
#include <vector>

#include <signal.h>

#include "PruebaCliente.h"
#include "intercambio/ReservaTransmisionVWEB.h"

namespace {

const char* const kVarHome = "VELMORA_PRUEBA_RESERVA_HOME";
const char* const kTomada = "TOMADA";
const QString kOtras = QStringLiteral("Se encontraron otras transmisiones en ejecución. No se puede continuar");

// The other process: takes the reservation and keeps it until it is killed
// (a forgotten one ends by itself after a minute).
TEST(AyudanteReserva, DISABLED_TomaLaReservaHastaQueLoMaten) {
  const QByteArray home = qgetenv(kVarHome);
  if (home.isEmpty()) GTEST_SKIP();
  qputenv("VELMORA_HOME", home);
  ReservaTransmisionVWEB r;
  ASSERT_TRUE(r.Tomar());
  std::printf("%s\n", kTomada);
  std::fflush(stdout);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 60000) QThread::msleep(20);
}

class ReservaDeTransmision : public PruebaCliente {
 protected:
  void TearDown() override {
    if (hijo_ && hijo_->state() != QProcess::NotRunning) {
      hijo_->kill();
      hijo_->waitForFinished();
    }
    PruebaCliente::TearDown();
  }
  // Another process of this program holding the reservation.
  bool lanzarTenedor() {
    hijo_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVarHome), entorno_.ruta());
    hijo_->setProcessEnvironment(env);
    hijo_->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=AyudanteReserva.DISABLED_TomaLaReservaHastaQueLoMaten")});
    if (!hijo_->waitForStarted()) return false;
    for (;;) {
      while (hijo_->canReadLine())
        if (hijo_->readLine().trimmed() == kTomada) return true;
      if (!hijo_->waitForReadyRead(1000) && hijo_->state() == QProcess::NotRunning) return false;
    }
  }
  std::unique_ptr<QProcess> hijo_;
};

TEST_P(ReservaDeTransmision, DosClientesNoLaTienenALaVez) {
  auto a = cliente();
  auto b = cliente();
  // Nobody holds it for being created.
  EXPECT_FALSE(a->TransmisionReservada());
  EXPECT_FALSE(b->TransmisionReservada());
  EXPECT_TRUE(a->ComprobarOtrasTransmisiones());
  EXPECT_TRUE(a->ComprobarOtrasTransmisiones());
  eventos_.clear();
  EXPECT_FALSE(b->ComprobarOtrasTransmisiones());
  EXPECT_TRUE(eventos_.contains(kOtras));
  // Letting go of what it never had leaves the other's mark alone.
  b->LiberarTransmision();
  EXPECT_FALSE(b->ComprobarOtrasTransmisiones());
  a->LiberarTransmision();
  EXPECT_FALSE(a->TransmisionReservada());
  EXPECT_TRUE(b->ComprobarOtrasTransmisiones());
  EXPECT_FALSE(a->ComprobarOtrasTransmisiones());
  // A client that goes away lets it go.
  b.reset();
  EXPECT_TRUE(a->ComprobarOtrasTransmisiones());
}

TEST_P(ReservaDeTransmision, SeSueltaAlTerminarLaTransmision) {
  const struct {
    const char* caso;
    std::function<void(clsConexionVWEB&)> correr;
  } casos[] = {
      {"ComunicarTodo", [](clsConexionVWEB& k) { k.ComunicarTodo(false, false); }},
      {"ActualizarMB",
       [](clsConexionVWEB& k) {
         bool actualizar = false;
         k.ActualizarMB(actualizar);
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto a = cliente();
    auto b = cliente();
    ASSERT_TRUE(a->ComprobarOtrasTransmisiones());
    EXPECT_FALSE(b->ComprobarOtrasTransmisiones());
    // Stopped before any wait: only its end matters here.
    a->Cancelar();
    c.correr(*a);
    EXPECT_FALSE(a->TransmisionReservada());
    EXPECT_TRUE(b->ComprobarOtrasTransmisiones());
  }
}

TEST_P(ReservaDeTransmision, OtroProcesoLaBloqueaHastaQueLoMatan) {
  ASSERT_TRUE(lanzarTenedor());
  const struct {
    bool mostrar;
    size_t cajas;
  } casos[] = {{false, 0}, {true, 1}};
  auto k = cliente();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mostrar);
    mensajes_.limpiar();
    eventos_.clear();
    k->MostrarVentanas = c.mostrar;
    EXPECT_FALSE(k->ComprobarOtrasTransmisiones());
    EXPECT_TRUE(eventos_.contains(kOtras));
    ASSERT_EQ(mensajes_.preguntas().size(), c.cajas);
    if (c.cajas) {
      EXPECT_EQ(mensajes_.ultima().texto,
                QStringLiteral("Favor espere a que termine la conexión que se ya encuentra activa e intente de nuevo"));
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Conexion"));
      EXPECT_TRUE(mensajes_.ultima().estilo & vb::Exclamation);
    }
  }
  // Killed without a chance to clean up: its mark no longer counts.
  ::kill(static_cast<pid_t>(hijo_->processId()), SIGKILL);
  ASSERT_TRUE(hijo_->waitForFinished());
  k->MostrarVentanas = false;
  EXPECT_TRUE(k->ComprobarOtrasTransmisiones());
}

TEST_P(ReservaDeTransmision, DeHilosALaVezLaTomaUnoSolo) {
  constexpr int kHilos = 8;
  for (int ronda = 0; ronda < 20; ++ronda) {
    std::vector<std::unique_ptr<ReservaTransmisionVWEB>> reservas;
    for (int i = 0; i < kHilos; ++i) reservas.push_back(std::make_unique<ReservaTransmisionVWEB>());
    std::barrier salida(kHilos);
    std::atomic<int> tomadas{0};
    std::vector<std::thread> hilos;
    for (int i = 0; i < kHilos; ++i)
      hilos.emplace_back([&, i] {
        salida.arrive_and_wait();
        if (reservas[i]->Tomar()) ++tomadas;
      });
    for (auto& h : hilos) h.join();
    EXPECT_EQ(tomadas.load(), 1) << "round " << ronda;
  }
}

TEST_P(ReservaDeTransmision, EnModoDesarrolloCuentaComoObtenidaSinMarca) {
  ContextoConexionVWEB c = contexto();
  c.modoDesarrollo = true;
  auto a = cliente(c);
  auto b = cliente(c);
  EXPECT_TRUE(a->ComprobarOtrasTransmisiones());
  EXPECT_TRUE(b->ComprobarOtrasTransmisiones());
  // No mark was taken: a client outside development mode gets it.
  auto normal = cliente();
  EXPECT_TRUE(normal->ComprobarOtrasTransmisiones());
  a->LiberarTransmision();
  EXPECT_FALSE(cliente()->ComprobarOtrasTransmisiones());
}

// The mark is a file of the runtime folder, whatever the engine: one is
// enough.
INSTANTIATE_TEST_SUITE_P(Motores, ReservaDeTransmision, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

}  // namespace
