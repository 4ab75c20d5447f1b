// The serial line the devices share, against a pseudo-terminal device.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <chrono>
#include <thread>

#include "PuertoSimulado.h"
#include "perifericos/AjustesLineaSerie.h"
#include "perifericos/PuertoSerieQt.h"
#include "perifericos/RutaPuertoSerie.h"

namespace {

// Checks the serial line from the name to the bytes: a port name becomes a device path, a text
// becomes line settings, and a PuertoSerieQt opened on a pseudo-terminal carries data both ways.
// The simulated device is the far end: Responder scripts its answers, Enviar makes it speak first
// and Recibido shows what reached it. An answer may come in pieces, so the tests add up reads
// until the expected size or a limit of tries. The lookup built here gives an empty string for a
// name outside its map.
RutaPuertoSerie::Buscador mapa(QMap<QString, QString> m) {
  return [m](const QString& n) { return m.value(n); };
}

}  // namespace

TEST(RutaPuertoSerie, NombresYRutas) {
  const auto buscar = mapa({{QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0")}});
  const struct {
    const char* puerto;
    // An empty path means the name was refused. COM1 is not in the map and falls back to its
    // number less one, /dev/ttyS0, while COM3 takes its mapped path instead of /dev/ttyS2.
    const char* ruta;
  } casos[] = {
      {"COM1", "/dev/ttyS0"},      {"com2", "/dev/ttyS1"},         {" COM3 ", "/dev/ttyUSB0"},
      {"COM0", ""},                {"COM-1", ""},                  {"", ""},
      {"/dev/pts/7", "/dev/pts/7"}, {"/dev/ttyACM0", "/dev/ttyACM0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RutaPuertoSerie::Resolver(QString::fromUtf8(c.puerto), buscar), QString::fromUtf8(c.ruta)) << c.puerto;
}

TEST(AjustesLineaSerie, LeeElTextoDeLosDrivers) {
  const auto a = AjustesLineaSerie::Leer(QStringLiteral("9600,e,8,1"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->baudios, 9600);
  // The parity was read as a small e and is kept as a capital, so Texto can differ in case from
  // the text that was read.
  EXPECT_EQ(a->paridad, 'E');
  EXPECT_EQ(AjustesLineaSerie::Leer(QStringLiteral("4800,N,7,2"))->Texto(), QStringLiteral("4800,N,7,2"));
  // A null text is accepted and means the default settings; it is not an error like the texts
  // below, which have missing fields or one bad value each.
  EXPECT_EQ(*AjustesLineaSerie::Leer(QString()), AjustesLineaSerie{});
  for (const char* malo : {"9600", "9600,x,8,1", "abc,n,8,1", "9600,n,9,1", "9600,n,8,3", "0,n,8,1"})
    EXPECT_FALSE(AjustesLineaSerie::Leer(QString::fromUtf8(malo))) << malo;
}

TEST(PuertoSerieQt, BytesIdaYVueltaSinCambios) {
  PuertoSimulado dispositivo;
  ASSERT_TRUE(dispositivo.valido());
  // Every byte value travels as it is, control characters and high codes too.
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos += static_cast<char>(i);
  // Byte 5 is one of the 256 written below, so the write itself sets off the answer.
  dispositivo.Responder([](const QByteArray& b) { return b.contains('\x05') ? QByteArray("\x06", 1) : QByteArray(); });

  PuertoSerieQt puerto;
  ASSERT_TRUE(puerto.Abrir(dispositivo.Ruta(), QStringLiteral("9600,e,8,1"))) << puerto.Error().toStdString();
  EXPECT_TRUE(puerto.Abierto());
  ASSERT_TRUE(puerto.Escribir(todos, 2000));
  ASSERT_TRUE(dispositivo.EsperarBytes(256));
  EXPECT_EQ(dispositivo.Recibido(), todos);

  QByteArray respuesta;
  // Each read waits up to 100 ms and may come back empty, so the loop allows about two seconds
  // before the comparison fails.
  for (int i = 0; i < 20 && respuesta.isEmpty(); ++i) respuesta += puerto.Leer(100);
  EXPECT_EQ(respuesta, QByteArray("\x06", 1));

  dispositivo.Enviar(QByteArray("\x02OK\x03\xA5", 5));
  QByteArray llegado;
  for (int i = 0; i < 20 && llegado.size() < 5; ++i) llegado += puerto.Leer(100);
  EXPECT_EQ(llegado, QByteArray("\x02OK\x03\xA5", 5));
  puerto.Cerrar();
  // A second close must do no harm, and a write after it returns false.
  puerto.Cerrar();
  EXPECT_FALSE(puerto.Abierto());
  EXPECT_FALSE(puerto.Escribir("x", 100));
}

TEST(PuertoSerieQt, UnDispositivoMudoSoloCuestaLaEspera) {
  PuertoSimulado dispositivo;
  ASSERT_TRUE(dispositivo.valido());
  PuertoSerieQt puerto;
  ASSERT_TRUE(puerto.Abrir(dispositivo.Ruta(), QString()));
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(puerto.Leer(150).isEmpty());
  // The limit is far above the 150 ms asked for, so a slow machine passes but a read that hangs on
  // does not.
  EXPECT_LT(t.elapsed(), 2000);
  EXPECT_EQ(puerto.Pendientes(), 0);
}

TEST(PuertoSerieQt, PuertosQueNoAbren) {
  // One port object goes through all the rows, so a failed opening must leave it closed and ready
  // for the next try. The last row names a path that exists, paired with the parity q, which is
  // not accepted.
  PuertoSerieQt puerto(mapa({}));
  const struct {
    const char* puerto;
    const char* ajustes;
  } casos[] = {
      {"COM0", ""}, {"COM-1", ""}, {"", ""}, {"/dev/no-existe-este-puerto", ""}, {"/dev/null", "9600,q,8,1"},
  };
  for (const auto& c : casos) {
    EXPECT_FALSE(puerto.Abrir(QString::fromUtf8(c.puerto), QString::fromUtf8(c.ajustes))) << c.puerto;
    EXPECT_FALSE(puerto.Abierto());
    EXPECT_FALSE(puerto.Error().isEmpty()) << c.puerto;
  }
}

// The fiscal printer's worker is a plain thread without an event loop: the
// port's blocking calls must serve there too.
TEST(PuertoSerieQt, SirveEnUnHiloSinBucleDeEventos) {
  PuertoSimulado dispositivo;
  ASSERT_TRUE(dispositivo.valido());
  dispositivo.Responder([](const QByteArray& b) { return b.endsWith('\x05') ? QByteArray("\x02R\x03", 3) : QByteArray(); });
  QByteArray respuesta;
  bool escrito = false;
  // The port is created, used and destroyed inside the thread. The join comes before the checks,
  // so the plain variables need no lock, and a failed opening shows up as escrito still false.
  std::thread([&] {
    PuertoSerieQt puerto;
    if (!puerto.Abrir(dispositivo.Ruta(), QStringLiteral("9600,n,8,1"))) return;
    escrito = puerto.Escribir(QByteArray("\x05", 1), 1000);
    for (int i = 0; i < 20 && respuesta.size() < 3; ++i) respuesta += puerto.Leer(100);
  }).join();
  EXPECT_TRUE(escrito);
  EXPECT_EQ(respuesta, QByteArray("\x02R\x03", 3));
}

namespace {

// Runs the event loop until `listo` holds or `ms` pass.
template <typename F>
bool atenderHasta(F listo, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  // The short sleep keeps the loop from spinning when there are no events. The condition is asked
  // once more after the loop, so one that comes true in the last round still counts.
  while (!listo() && t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return listo();
}

}  // namespace

// A window keeps the port on its own thread and is told of arrivals by the
// event loop; the pseudo-terminal carries no modem lines, which read low
// without breaking the line, and RTS cannot be driven there.
TEST(PuertoSerieQt, AvisosDeLlegadaYLineasSinModem) {
  PuertoSimulado dispositivo;
  ASSERT_TRUE(dispositivo.valido());
  PuertoSerieQt puerto;
  // A closed port refuses to be watched, reads its lines as 0 and cannot set RTS.
  EXPECT_FALSE(puerto.Vigilar({[] {}, [](unsigned) {}}));
  EXPECT_EQ(puerto.pinoutSignals(), 0u);
  EXPECT_FALSE(puerto.FijarRTS(true));
  ASSERT_TRUE(puerto.Abrir(dispositivo.Ruta(), QStringLiteral("9600,n,8,1")));

  QByteArray llegado;
  int avisosLlegada = 0;
  int cambiosLineas = 0;
  bool dentroDeEscribir = false;
  bool avisoDentro = false;
  ASSERT_TRUE(puerto.Vigilar({[&] {
                                ++avisosLlegada;
                                // Once a notice has come during the write, the flag stays set, so
                                // a later notice outside it cannot hide the failure.
                                avisoDentro = avisoDentro || dentroDeEscribir;
                                // A wait of 0 takes only what has already arrived, so the handler
                                // does not hold up the event loop.
                                llegado += puerto.Leer(0);
                              },
                              [&](unsigned) { ++cambiosLineas; }}));
  EXPECT_EQ(puerto.pinoutSignals(), 0u);
  EXPECT_FALSE(puerto.FijarRTS(true));
  EXPECT_FALSE(puerto.FijarRTS(false));

  dispositivo.Enviar("ABC\r");
  EXPECT_TRUE(atenderHasta([&] { return llegado.size() >= 4; }));
  EXPECT_EQ(llegado, QByteArray("ABC\r"));

  // An answer that comes while a write waits is noticed after the write.
  dispositivo.Responder([](const QByteArray& b) { return b == "READ\r" ? QByteArray("ACK\r") : QByteArray(); });
  // The flag stays up through the write, the pause and Pendientes, none of which may call the
  // handler. The pause gives the answer time to arrive, and only atenderHasta below may deliver
  // it.
  dentroDeEscribir = true;
  EXPECT_TRUE(puerto.Escribir("READ\r", 1000));
  EXPECT_TRUE(dispositivo.EsperarBytes(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  (void)puerto.Pendientes();
  dentroDeEscribir = false;
  // The four bytes of the first message are still there, so the answer brings the total to eight.
  EXPECT_TRUE(atenderHasta([&] { return llegado.size() >= 8; }));
  EXPECT_EQ(llegado, QByteArray("ABC\rACK\r"));
  EXPECT_FALSE(avisoDentro);

  // Some polls later the lines still read low and were never reported.
  atenderHasta([] { return false; }, 4 * PuertoSerieQt::kSondeoLineasMs);
  // The condition above is never true, so the event loop ran for the whole four polling intervals.
  EXPECT_EQ(cambiosLineas, 0);
  EXPECT_GE(avisosLlegada, 2);

  // Closing from inside a notice is safe, and ends the notices.
  dispositivo.Responder(nullptr);
  // Watching again is accepted on a port already watched, and the callback for the lines may be
  // null.
  ASSERT_TRUE(puerto.Vigilar({[&] { puerto.Cerrar(); }, nullptr}));
  dispositivo.Enviar("X");
  EXPECT_TRUE(atenderHasta([&] { return !puerto.Abierto(); }));
  // One more round of events runs after the closing, so that anything still queued meets a closed
  // port.
  QCoreApplication::processEvents();
  EXPECT_FALSE(puerto.Vigilar({[] {}, nullptr}));
}
