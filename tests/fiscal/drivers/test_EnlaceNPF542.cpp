// The NPF542 link against the simulated printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "PruebaNPF542.h"
#include "drivers/TrazaImpresoraFiscal.h"
#include "drivers/npf542/EnlaceNPF542.h"

namespace {

// Gives raw bytes from spaced hex. The unnamed namespace keeps this helper local, so a function of
// the same name in another test source does not clash.
QByteArray H(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// Runs a real link and serial port object against the simulator, with a fake clock and a scripted
// operator. The printer's faults are queued with Guionar before a send; the frames received, the
// commands carried out and the questions asked are compared afterwards. Here a repeated frame
// would be carried out again, so the counts in Ejecutados matter most.
class EnlaceNPF542Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
    traza = std::make_unique<TrazaImpresoraFiscal>(dir.filePath(QStringLiteral("traza.txt")));
    enlace = std::make_unique<EnlaceNPF542>(puerto, reloj, &operador, traza.get());
    enlace->EstablecerPuerto(sim.Ruta());
    ASSERT_TRUE(enlace->AbrirPuerto()) << puerto.Error().toStdString();
  }
  void TearDown() override {
    // TearDown also runs when SetUp stopped early, and then there is no link to close.
    if (enlace) enlace->CerrarPuerto();
  }
  bool TrazaContiene(const QString& t) const {
    for (const QString& l : traza->textos())
      if (l.contains(t)) return true;
    return false;
  }

  // Members are destroyed from last to first, so the link goes while the trace, operator, clock
  // and port it was given still exist.
  SimuladorNPF542 sim;
  PuertoSerieQt puerto;
  RelojNPF542DePrueba reloj;
  OperadorNPF542 operador;
  QTemporaryDir dir;
  std::unique_ptr<TrazaImpresoraFiscal> traza;
  std::unique_ptr<EnlaceNPF542> enlace;
};

TEST_F(EnlaceNPF542Test, TramaSinSecuenciaNiSumaYRespuestaDeLectura) {
  QByteArray r;
  // The second argument says that the command is a read, which may be sent again after a lost
  // answer; the third receives the answer.
  ASSERT_TRUE(enlace->EnviarConReintento({"^"}, true, &r));
  EXPECT_EQ(sim.Recibido().toHex(' '), H("02 5E 03").toHex(' '));
  // The closing 0x06 is taken off the answer handed to the caller, while the trace line checked
  // below keeps it.
  EXPECT_EQ(r, QByteArray("Z:0041"));
  sim.Olvidar();
  ASSERT_TRUE(enlace->EnviarConReintento({"L", "1", "Queso", "0000012345"}, false));
  // The fields are joined end to end with no separator, so "L", "1" and "Queso" travel as
  // "L1Queso" between STX and ETX.
  EXPECT_EQ(sim.Recibido(), QByteArray("\x02L1Queso0000012345\x03"));
  EXPECT_TRUE(operador.preguntas.empty());
  EXPECT_TRUE(TrazaContiene(QStringLiteral("Comando Enviado: \x02L1Queso0000012345\x03")));
  EXPECT_TRUE(TrazaContiene(QStringLiteral("Respuesta: Z:0041\x06")));
}

TEST_F(EnlaceNPF542Test, NAKSeReenviaSinPreguntarYNoSeHaceDosVeces) {
  sim.Guionar(SimuladorNPF542::Falla::NAK);
  sim.Guionar(SimuladorNPF542::Falla::NAK);
  ASSERT_TRUE(enlace->EnviarConReintento({"L", "1", "Queso"}, false));
  ASSERT_EQ(sim.Tramas().size(), 3);
  EXPECT_EQ(sim.Tramas().at(2), sim.Tramas().at(0));
  // The simulator does not carry out a frame it refuses, so three sends of "L1Queso" leave one
  // execution.
  EXPECT_EQ(sim.Ejecutados(), QList<QByteArray>{"L1Queso"});
  EXPECT_TRUE(operador.preguntas.empty());
}

TEST_F(EnlaceNPF542Test, NAKSinFinPreguntaConSoloLaTramaFallida) {
  ASSERT_TRUE(enlace->EnviarConReintento({"K"}, false));  // an earlier frame the box must not show
  for (int i = 0; i < 1 + EnlaceNPF542::kReenviosNAK; ++i) sim.Guionar(SimuladorNPF542::Falla::NAK);
  operador.respuestas = {vb::Retry};
  ASSERT_TRUE(enlace->EnviarConReintento({"L", "1", "Queso"}, false));
  // One frame for "K", one first send of the item with its kReenviosNAK repeats, all refused, and
  // one more after the operator's Retry. The command is not a read, but a NAK shows it was not
  // done, so sending it again is allowed.
  EXPECT_EQ(sim.Tramas().size(), 1 + 1 + EnlaceNPF542::kReenviosNAK + 1);
  EXPECT_EQ(sim.Ejecutados(), (QList<QByteArray>{"K", "L1Queso"}));
  ASSERT_EQ(operador.preguntas.size(), 1u);
  EXPECT_EQ(operador.estilos.at(0), vb::RetryCancel | vb::Exclamation);
  const QString& caja = operador.preguntas.at(0);
  EXPECT_TRUE(caja.startsWith(QStringLiteral("Error al enviar comando.\r\n\r\nComando: <STX>L1Queso<ETX>\r\n\r\n")))
      << caja.toStdString();
  EXPECT_FALSE(caja.contains(QStringLiteral("<STX>K<ETX>"))) << caja.toStdString();
  EXPECT_FALSE(caja.contains(QStringLiteral("Comando Enviado")));
}

// An answer lost or cut on the way back: the printer did the command, and
// without a sequence byte it cannot tell a repeat. Reads go again on the
// operator's word; anything else is never sent twice.
struct CasoPerdida {
  const char* nombre;
  SimuladorNPF542::Falla falla;
  bool lectura;
};
// Must stay in the namespace of CasoPerdida for GoogleTest to find it and print the case name
// instead of raw bytes.
void PrintTo(const CasoPerdida& c, std::ostream* os) { *os << c.nombre; }

class EnlaceNPF542Perdida : public EnlaceNPF542Test, public ::testing::WithParamInterface<CasoPerdida> {};

TEST_P(EnlaceNPF542Perdida, SoloLasLecturasSeReenvian) {
  const CasoPerdida& c = GetParam();
  sim.Guionar(c.falla);
  // Nothing came at all: first the offer to keep waiting, which is declined.
  const bool nada = c.falla == SimuladorNPF542::Falla::PerderRespuesta;
  if (nada) operador.respuestas.push_back(vb::No);
  // Queued for the non-reads too, where it must stay unused: if the link did offer a retry, this
  // answer would cause a second send and the count of one frame would fail.
  operador.respuestas.push_back(vb::Retry);
  const QList<QByteArray> campos = c.lectura ? QList<QByteArray>{"c"} : QList<QByteArray>{"L", "1", "Queso"};
  QByteArray r;
  const bool ok = enlace->EnviarConReintento(campos, c.lectura, &r);
  if (c.lectura) {
    EXPECT_TRUE(ok);
    EXPECT_EQ(sim.Tramas().size(), 2);
    // The full answer to "c" splits into 29 pieces, so this shows that the caller got the whole
    // second answer and not what was left of a cut one.
    EXPECT_EQ(r.split('\n').size(), 29);
    // With nothing received there are two questions, to go on waiting and to retry; a cut answer
    // leads straight to the retry question.
    ASSERT_EQ(operador.preguntas.size(), nada ? 2u : 1u);
    EXPECT_TRUE(operador.preguntas.back().contains(QStringLiteral("Comando: <STX>c<ETX>")));
    EXPECT_FALSE(enlace->RespuestaPerdida());
  } else {
    EXPECT_FALSE(ok);
    EXPECT_EQ(sim.Tramas().size(), 1);
    EXPECT_EQ(sim.Ejecutados().size(), 1);
    // Tells the caller that the command may have been done, as here it was, since the link will
    // not settle that by repeating it.
    EXPECT_TRUE(enlace->RespuestaPerdida());
    EXPECT_FALSE(operador.Pregunto(QStringLiteral("Error al enviar comando.")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fallas, EnlaceNPF542Perdida,
    ::testing::Values(CasoPerdida{"LecturaPerdida", SimuladorNPF542::Falla::PerderRespuesta, true},
                      CasoPerdida{"LecturaCortada", SimuladorNPF542::Falla::CortarRespuesta, true},
                      CasoPerdida{"RenglonPerdido", SimuladorNPF542::Falla::PerderRespuesta, false},
                      CasoPerdida{"RenglonCortado", SimuladorNPF542::Falla::CortarRespuesta, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(EnlaceNPF542Test, ImpresoraOcupadaSeEsperaPreguntandoSinReenviar) {
  sim.Guionar(SimuladorNPF542::Falla::Ocupada);
  operador.respuestas = {vb::Yes};
  // Frees the printer while the question is open, so the answer arrives in the extra wait that Yes
  // grants. The single frame below shows that waiting longer does not resend.
  operador.alPreguntar = [this](const QString&) { sim.Liberar(); };
  ASSERT_TRUE(enlace->EnviarConReintento({"Q"}, false));
  ASSERT_EQ(operador.preguntas.size(), 1u);
  EXPECT_EQ(operador.preguntas.at(0),
            QStringLiteral("Aún se está esperando respuesta de la impresora, ¿Desea seguir esperando?"));
  EXPECT_EQ(operador.estilos.at(0), vb::YesNo | vb::Exclamation);
  EXPECT_EQ(sim.Tramas().size(), 1);
}

TEST_F(EnlaceNPF542Test, SilencioVenceEnElRelojInyectadoYNoSeEsperaSinFin) {
  sim.Guionar(SimuladorNPF542::Falla::Silencio);
  // The operator keeps saying "wait": the question is asked a bounded
  // number of times, then the exchange fails.
  for (int i = 0; i < 20; ++i) operador.respuestas.push_back(vb::Yes);
  QElapsedTimer real;
  real.start();
  EXPECT_EQ(enlace->Intercambiar({"X"}, true), EnlaceNPF542::Resultado::SinRespuesta);
  EXPECT_EQ(int(operador.preguntas.size()), EnlaceNPF542::kPreguntasEspera);
  // The first wait and each one granted by a Yes last a full deadline on the fake clock, hence the
  // 1 + kPreguntasEspera.
  EXPECT_GE(reloj.t_, qint64(EnlaceNPF542::kPlazoMs) * (1 + EnlaceNPF542::kPreguntasEspera));
  EXPECT_LT(real.elapsed(), 20000);
  EXPECT_TRUE(sim.Ejecutados().isEmpty());
}

TEST_F(EnlaceNPF542Test, SinPapelSeReenviaHastaQueSePoneYSeImprimeUnaVez) {
  sim.EstablecerPapel(false);
  operador.respuestas = {vb::Retry};
  // Paper is put in while the question is on screen, so the sends before it are refused and the
  // one after Retry prints.
  operador.alPreguntar = [this](const QString&) { sim.EstablecerPapel(true); };
  ASSERT_TRUE(enlace->EnviarConReintento({"U", "N", "Gracias"}, false));
  EXPECT_EQ(sim.Tramas().size(), 1 + EnlaceNPF542::kReenviosNAK + 1);
  EXPECT_EQ(sim.Ejecutados(), QList<QByteArray>{"UNGracias"});
  ASSERT_EQ(operador.preguntas.size(), 1u);
  EXPECT_TRUE(operador.preguntas.at(0).contains(QStringLiteral("(NAK)")));
}

TEST_F(EnlaceNPF542Test, NombresDePuerto) {
  EnlaceNPF542 corto(puerto, reloj, &operador, traza.get());
  // Too short to hold a port number; "COMx" below is long enough but has no digits. Both must make
  // AbrirPuerto return false.
  corto.EstablecerPuerto(QStringLiteral("CO"));
  EXPECT_FALSE(corto.AbrirPuerto());
  EnlaceNPF542 sinNumero(puerto, reloj, &operador, traza.get());
  sinNumero.EstablecerPuerto(QStringLiteral("COMx"));
  EXPECT_FALSE(sinNumero.AbrirPuerto());
  // "COM12" is port 12 through the workstation's mapping.
  enlace->CerrarPuerto();
  QString pedido;
  // The function passed in turns a port name into a device path. This one notes the name it was
  // asked for and leads to the simulator.
  PuertoSerieQt mapeado([&](const QString& nombre) {
    pedido = nombre;
    return sim.Ruta();
  });
  EnlaceNPF542 doce(mapeado, reloj, &operador, traza.get());
  doce.EstablecerPuerto(QStringLiteral("COM12"));
  EXPECT_TRUE(doce.AbrirPuerto());
  // Compared in upper case, so the test does not depend on the letter case in which the link
  // passes the name.
  EXPECT_EQ(pedido.toUpper(), QStringLiteral("COM12"));
  // This link has its own port object, which TearDown does not reach, so it is closed here.
  doce.CerrarPuerto();
}

TEST_F(EnlaceNPF542Test, LaTrazaLlegaAlArchivoLineaALinea) {
  ASSERT_TRUE(enlace->EnviarConReintento({"^"}, true));
  QFile f(traza->ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Read while the trace object is still open, so both lines must already have been written out by
  // the time the exchange returns.
  const QByteArray texto = f.readAll();
  EXPECT_TRUE(texto.contains(" -- Comando Enviado: \x02^\x03"));
  EXPECT_TRUE(texto.contains(" -- Respuesta: Z:0041\x06"));
}

}  // namespace
