// The run on a worker thread, on each engine: the generation works on a
// connection of its own away from the calling thread, the log and the
// progress arrive by queued signals in the order the run wrote them, and a
// message the worker raises is answered on the calling thread. The log's
// own rules, as the window shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <thread>

#include "MensajesGuionados.h"
#include "PruebaCorrida.h"
#include "asientos/BitacoraProceso.h"
#include "asientos/HiloCorridaPreAsientos.h"
#include "asientos/MensajesEntreHilos.h"

namespace {

using namespace pasos_prueba;

// Steps are handed to a HiloCorridaPreAsientos, Ejecutar runs them, and the tests then compare
// what came back by signal with what was left in the database. The first test records the thread a
// step ran on and collects the signals on the calling thread; the second holds a transaction open,
// which keeps the run on the caller's connection. The two plain tests below need no database: one
// has a second thread ask a question while this one spins an event loop, the other feeds the log
// by hand.
class Hilo : public PruebaCorrida {};

TEST_P(Hilo, LaCorridaTrabajaEnOtroHiloYSuProgresoLlegaPorSenales) {
  QThread* principal = QThread::currentThread();
  QThread* delPaso = nullptr;
  ListaPasosPreAsientos pasos = Diez(QStringLiteral("H"));
  // This step runs on the worker but writes a local of the test by reference. That is sound
  // because the local is read only after Ejecutar has returned. It writes no entries, so the row
  // count at the end is that of the ten steps alone.
  pasos.insert(pasos.begin(), PasoPreAsientos{QStringLiteral("Donde"), [&](GeneradorPreAsientos& g, qint32&) {
                                                delPaso = QThread::currentThread();
                                                g.Progreso().NotificarProgreso(true, 10, 4, QStringLiteral("Leyendo"));
                                                g.Progreso().ApagarProgreso();
                                                return true;
                                              }});
  HiloCorridaPreAsientos hilo(db_, periodo_, pasos, Nada());
  BitacoraProceso log;
  QList<int> posiciones;
  QStringList actual;
  // The context object is the runner, which lives on the calling thread, so the queued slot runs
  // there and can touch the log without a lock.
  QObject::connect(&hilo, &HiloCorridaPreAsientos::lineaProceso, &hilo,
                   [&](const QString& t, bool p, bool ok, bool e) {
                     EXPECT_EQ(QThread::currentThread(), principal);
                     log.Agregar(t, p, ok, e);
                   },
                   Qt::QueuedConnection);
  QObject::connect(&hilo, &HiloCorridaPreAsientos::progresoGeneral, &hilo,
                   [&](int p, int) { posiciones << p; }, Qt::QueuedConnection);
  QObject::connect(&hilo, &HiloCorridaPreAsientos::progresoActual, &hilo,
                   [&](bool, int l, int p, const QString& m) { actual << QStringLiteral("%1/%2 %3").arg(p).arg(l).arg(m); },
                   Qt::QueuedConnection);
  QObject::connect(&hilo, &HiloCorridaPreAsientos::progresoActualApagado, &hilo, [&] { actual << QStringLiteral("off"); },
                   Qt::QueuedConnection);
  // Ejecutar gives the outcome of the whole run, so the locals captured by the steps and slots
  // must stay alive until it returns.
  ASSERT_TRUE(hilo.Ejecutar()) << hilo.Motivo().toStdString();
  // Signals may still be queued when Ejecutar returns. Delivering them here keeps the last log
  // lines and positions from being missed by the checks below.
  QCoreApplication::sendPostedEvents(&hilo);
  EXPECT_TRUE(hilo.EnSegundoPlano());
  EXPECT_NE(delPaso, principal);
  EXPECT_TRUE(log.Texto().startsWith(QStringLiteral("Iniciar Transacción. ...OK\nEliminar datos anteriores. ...OK")));
  EXPECT_TRUE(log.Texto().endsWith(QStringLiteral("Paso 10. ...OK\nFiniquitando Transacción. ...OK\n"
                                                  "Reordenando Cronológicamente. ...OK")));
  EXPECT_EQ(posiciones.size(), 14);
  // The signal carries the limit before the position, so limit 10 and position 4 become "4/10".
  // "off" must come second, as the step switched the bar off after notifying.
  EXPECT_EQ(actual, QStringList({"4/10 Leyendo", "off"}));
  EXPECT_EQ(huella().size(), 1 + 10 + 20);
}

TEST_P(Hilo, ConUnaTransaccionAbiertaLaCorridaVaEnEsteHiloSobreEsaConexion) {
  ASSERT_TRUE(db_.vBeginTrans());
  HiloCorridaPreAsientos hilo(db_, periodo_, Diez(QStringLiteral("T")), Nada());
  EXPECT_TRUE(hilo.Ejecutar());
  EXPECT_FALSE(hilo.EnSegundoPlano());
  // The caller's own commit must still succeed after the run, and only then are the rows read
  // back.
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(huella().size(), 1 + 10 + 20);
}

VELMORA_EN_CADA_MOTOR(Hilo);

TEST(MensajesEntreHilos, UnMensajeDeOtroHiloSeContestaEnEsteMientrasEspera) {
  MensajesGuionados guion;
  guion.responder(vb::Yes);
  QThread* principal = QThread::currentThread();
  int respuesta = 0;
  {
    // Built after the scripted service, so it takes its place as the current one. The inner scope
    // ends it before the checks that follow.
    MensajesEntreHilos m;
    EXPECT_EQ(&ServicioMensajes::actual(), static_cast<IServicioMensajes*>(&m));
    QEventLoop espera;
    std::thread otro([&] {
      respuesta = ServicioMensajes::MsgBox(QStringLiteral("¿Seguir?"), vb::YesNo, QStringLiteral("T"));
      QMetaObject::invokeMethod(&espera, [&] { espera.quit(); }, Qt::QueuedConnection);
    });
    // The other thread stays inside MsgBox until this one answers, so this thread has to process
    // events. Going straight to join would leave both waiting for each other.
    espera.exec();
    otro.join();
    EXPECT_NE(QThread::currentThread(), nullptr);
    EXPECT_EQ(QThread::currentThread(), principal);
  }
  EXPECT_EQ(respuesta, vb::Yes);
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.preguntas()[0].texto, QStringLiteral("¿Seguir?"));
  // The service it stood for is back.
  EXPECT_EQ(&ServicioMensajes::actual(), static_cast<IServicioMensajes*>(&guion));
}

// The line break belongs to the start of a dotted step, not to the end of a result: "Paso" opens a
// new line after "...OK", while the undotted text sticks to "...ERROR". The first step gets no
// break because the log is empty.
TEST(BitacoraProceso, CadaPasoVaEnSuLineaConSuPuntoYSuResultado) {
  BitacoraProceso b;
  b.Agregar(QStringLiteral("Iniciar Transacción"), true, false, false);
  b.Agregar(QString(), false, true, false);
  b.Agregar(QStringLiteral("Paso"), true, false, false);
  b.Agregar(QString(), false, false, true);
  b.Agregar(QStringLiteral("sin punto"), false, false, false);
  EXPECT_EQ(b.Texto(), QStringLiteral("Iniciar Transacción. ...OK\nPaso. ...ERRORsin punto"));
  // OK wins over Error.
  EXPECT_EQ(BitacoraProceso::Fragmento(QStringLiteral("x"), QStringLiteral("t"), true, true, true),
            QStringLiteral(" ...OK"));
}

}  // namespace
