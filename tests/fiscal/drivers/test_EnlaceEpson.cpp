// The Epson link against the simulated printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <memory>

#include "SimuladorEpson.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/epson/EnlaceEpson.h"
#include "drivers/epson/TramaEpson.h"
#include "drivers/epson/TrazaEpson.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"

namespace {
// Turns spaced hex into raw bytes, so an expected frame can be written as it looks on the wire:
// "02 20 38" becomes three bytes.
QByteArray H(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// Each look at the clock moves it half a second on: a silent printer uses
// up its twelve seconds in a few dozen short reads.
class RelojDePrueba : public IRelojMonotono {
 public:
  // Adds before returning, so the first reading is 500. Time moves just when someone looks, which
  // makes a deadline depend on the number of looks and not on the speed of the machine.
  qint64 AhoraMs() override { return t_ += 500; }
  // Public so that a test can read the time without moving it, which AhoraMs would do.
  qint64 t_ = 0;
};

// The operator: scripted answers; anything unscripted gets Cancel.
class EntornoDePrueba : public IEntornoImpresionFiscal {
 public:
  void Log(const QString&) override {}
  void LogOK() override {}
  void LogError() override {}
  // Records text and style before choosing an answer, so both lists share an index even when the
  // default is given. Scripted answers are used up in order; the Cancel that follows ends a retry
  // loop that would otherwise go on asking.
  int Preguntar(const QString& texto, int estilo) override {
    preguntas.push_back(texto);
    estilos.push_back(estilo);
    if (respuestas.empty()) return vb::Cancel;
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  // Returns at once, so a pause asked for through this interface costs the test no real time.
  void Esperar(int) override {}
  void Progreso(int, int) override {}

  std::deque<int> respuestas;
  std::vector<QString> preguntas;
  std::vector<int> estilos;
};

// Joins a real link and a real serial port object to the simulator's pseudo-terminal, with a fake
// clock and a scripted operator. The objects are new for each test, so the first command of a test
// carries sequence byte 0x20. A test scripts faults with Guionar, sends, and then compares the
// frames received (Tramas), the commands carried out (Ejecutados) and the questions asked.
class EnlaceEpsonTest : public ::testing::Test {
 protected:
  // The fatal assertions keep the test body from running without a usable pseudo-terminal,
  // directory or port, so a failure in the body points at the protocol and not at the setup.
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
    traza = std::make_unique<TrazaEpson>(dir.filePath(QStringLiteral("traza.txt")));
    enlace = std::make_unique<EnlaceEpson>(puerto, reloj, &entorno, traza.get());
    enlace->EstablecerPuerto(sim.Ruta());
    ASSERT_TRUE(enlace->AbrirPuerto()) << puerto.Error().toStdString();
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal assertion in SetUp, and then the link may not
    // have been created yet.
    if (enlace) enlace->CerrarPuerto();
  }
  QStringList Traza() const { return traza->textos(); }
  bool TrazaContiene(const QString& t) const {
    for (const QString& l : traza->textos())
      if (l.contains(t)) return true;
    return false;
  }

  // Declaration order matters: members are destroyed in reverse, so the link goes before the
  // trace, operator, clock and port it was built on, and the trace goes before the directory that
  // holds its file.
  SimuladorEpson sim;
  PuertoSerieQt puerto;
  RelojDePrueba reloj;
  EntornoDePrueba entorno;
  QTemporaryDir dir;
  std::unique_ptr<TrazaEpson> traza;
  std::unique_ptr<EnlaceEpson> enlace;
};

TEST_F(EnlaceEpsonTest, PreguntaDeEstadoByteAByteYSuRespuesta) {
  sim.Contestar(0x38, {"00001234", "", "Z0042"});
  ASSERT_TRUE(enlace->EnviarComando(0x38, {"N"}));
  // After STX come sequence 0x20, command 0x38, a 0x1C separator, "N" and ETX. The last four
  // characters are the sum of all those bytes in hex: 02+20+38+1C+4E+03 = C7, sent as "00C7".
  EXPECT_EQ(sim.Recibido().toHex(' '), H("02 20 38 1C 4E 03 30 30 43 37").toHex(' '));
  // Field 0 is the command byte written in decimal: 0x38 is 56.
  EXPECT_EQ(enlace->LeerCampo(0), QStringLiteral("56"));
  EXPECT_EQ(enlace->EstadoImpresora(), 0x0080u);
  EXPECT_EQ(enlace->EstadoFiscal(), 0x0600u);
  // The strings given to Contestar are read from field 3 on. The empty one keeps its place as
  // field 4, so "Z0042" is found at 5 and not at 4.
  EXPECT_EQ(enlace->LeerCampo(3), QStringLiteral("00001234"));
  EXPECT_EQ(enlace->LeerCampo(4), QString());
  EXPECT_EQ(enlace->LeerCampo(5), QStringLiteral("Z0042"));
  EXPECT_TRUE(entorno.preguntas.empty());
  // The same command as the drivers' body form.
  ASSERT_TRUE(enlace->EnviarComando(EnlaceEpson::ArmarComando(0x38, {"N"})));
  ASSERT_EQ(sim.Tramas().size(), 2);
  // The link supplies the sequence byte for a ready-made body too, so this frame has the same
  // content as the first under the next value, 0x21.
  EXPECT_EQ(sim.Tramas().at(1), TramaEpson::Armar(0x21, 0x38, {"N"}));
}

TEST_F(EnlaceEpsonTest, LaSecuenciaDa0x20a0x7FYVuelve) {
  // From 0x20 to 0x7F there are 96 values, so 97 commands are the fewest that show the wrap: index
  // 95 carries 0x7F and index 96 is back at 0x20.
  for (int i = 0; i < 97; ++i) ASSERT_TRUE(enlace->EnviarComando(0x2A, {})) << i;
  const auto tramas = sim.Tramas();
  ASSERT_EQ(tramas.size(), 97);
  EXPECT_EQ(quint8(tramas.at(0).at(1)), 0x20);
  EXPECT_EQ(quint8(tramas.at(95).at(1)), 0x7F);
  EXPECT_EQ(quint8(tramas.at(96).at(1)), 0x20);
  // All 97 were carried out, so the second use of 0x20 was not mistaken for a repeat of the first.
  EXPECT_EQ(sim.Ejecutados().size(), 97);
}

// A reply lost or damaged on the way back: the printer did the command. The
// retry sends the very same bytes, so the printer answers without doing it
// again.
struct CasoPerdida {
  const char* nombre;
  SimuladorEpson::Falla falla;
  const char* traza;  // how the failed reply was seen
};
// GoogleTest finds this function through the namespace of CasoPerdida, so the two must stay
// together; without it a failing case would be printed as raw bytes.
void PrintTo(const CasoPerdida& c, std::ostream* os) { *os << c.nombre; }

class EnlaceEpsonPerdida : public EnlaceEpsonTest, public ::testing::WithParamInterface<CasoPerdida> {};

TEST_P(EnlaceEpsonPerdida, ElReintentoEsLaMismaTramaYElRenglonSaleUnaVez) {
  ASSERT_TRUE(enlace->EnviarComando(0x38, {"N"}));  // an earlier frame the box must not show
  // Empties the simulator's records, so index 0 below is the first send of the 0x42 command. The
  // link's own sequence goes on, which is why that frame carries 0x21.
  sim.Olvidar();
  sim.Guionar(GetParam().falla);
  entorno.respuestas = {vb::Retry};

  ASSERT_TRUE(enlace->EnviarComando(0x42, {"Harina PAN", "1000", "250000", "1200"}));
  const auto tramas = sim.Tramas();
  ASSERT_EQ(tramas.size(), 2);
  // Equality of the whole frame covers the sequence byte and the checksum as well as the fields.
  EXPECT_EQ(tramas.at(1), tramas.at(0));
  EXPECT_EQ(quint8(tramas.at(0).at(1)), 0x21);
  ASSERT_EQ(sim.Ejecutados().size(), 1);
  EXPECT_EQ(sim.Ejecutados().at(0).campos.at(0), QByteArray("Harina PAN"));

  ASSERT_EQ(entorno.preguntas.size(), 1u);
  EXPECT_EQ(entorno.estilos.at(0), vb::RetryCancel | vb::Exclamation);
  const QString& caja = entorno.preguntas.at(0);
  // The expected text is built from the frame the simulator received, so the box is checked
  // against what really went out.
  EXPECT_TRUE(caja.startsWith(QStringLiteral("Error al enviar comando.\r\n\r\nComando: ") +
                              EnlaceEpson::TramaLegible(tramas.at(0)) + QStringLiteral("\r\n\r\n")))
      << caja.toStdString();
  // Only the failed frame: not the earlier one, not the trace.
  EXPECT_FALSE(caja.contains(QStringLiteral("<STX>") + QChar(0x20) + QStringLiteral("8"))) << caja.toStdString();
  // " >> " marks a sent frame in the trace, so finding it here would mean that trace lines had got
  // into the operator's box.
  EXPECT_FALSE(caja.contains(QStringLiteral(" >> ")));
  EXPECT_TRUE(TrazaContiene(QString::fromLatin1(GetParam().traza)));
  // The successful retry settles the doubt, so the lost-reply flag must be down again.
  EXPECT_FALSE(enlace->RespuestaPerdida());
}

// A missing reply and a cut one both end in the timeout, since neither is ever complete; a
// complete reply with a wrong sum is reported as a checksum error instead.
INSTANTIATE_TEST_SUITE_P(Fallas, EnlaceEpsonPerdida,
                         ::testing::Values(CasoPerdida{"Perdida", SimuladorEpson::Falla::PerderRespuesta, "GetStatus Timeout: "},
                                           CasoPerdida{"Cortada", SimuladorEpson::Falla::CortarRespuesta, "GetStatus Timeout: "},
                                           CasoPerdida{"SumaErronea", SimuladorEpson::Falla::SumaErronea, "Error BCC: "}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(EnlaceEpsonTest, CanceladaLaPreguntaElReintentoPosteriorEsIdentico) {
  // What the driver does after a lost reply: the sale's routine asks, then
  // retries the same frame (never a new one).
  sim.Guionar(SimuladorEpson::Falla::PerderRespuesta);
  // No answer is scripted, so the question gets Cancel and the send returns false, although the
  // printer has carried out the command. RespuestaPerdida is what tells the caller about that
  // doubt.
  EXPECT_FALSE(enlace->EnviarComando(0x42, {"Queso", "1000", "100", "1200"}));
  EXPECT_TRUE(enlace->RespuestaPerdida());
  EXPECT_EQ(enlace->CodigoResultado(), RespuestaEpson::SinRespuesta);
  EXPECT_EQ(enlace->LeerCampo(1), QString());
  EXPECT_EQ(enlace->EstadoFiscal(), 0x8000u);
  ASSERT_TRUE(enlace->ReintentarUltimoEnvio());
  const auto tramas = sim.Tramas();
  ASSERT_EQ(tramas.size(), 2);
  EXPECT_EQ(tramas.at(1), tramas.at(0));
  EXPECT_EQ(sim.Ejecutados().size(), 1);
  EXPECT_FALSE(enlace->RespuestaPerdida());
  // The next command moves on to the next sequence byte.
  ASSERT_TRUE(enlace->EnviarComando(0x38, {"N"}));
  // The lost exchange and its retry shared 0x20, so together they used up one value and this third
  // frame carries 0x21.
  EXPECT_EQ(quint8(sim.Tramas().at(2).at(1)), 0x21);
}

TEST_F(EnlaceEpsonTest, SinPuertoElFalloDeEscrituraLlegaALaPregunta) {
  EXPECT_FALSE(enlace->ReintentarUltimoEnvio());  // nothing sent yet
  enlace->CerrarPuerto();
  // With the port closed the write itself fails, yet the failure takes the same path as a missing
  // reply: one question, then SinRespuesta.
  EXPECT_FALSE(enlace->EnviarComando(0x38, {"N"}));
  ASSERT_EQ(entorno.preguntas.size(), 1u);
  EXPECT_TRUE(entorno.preguntas.at(0).contains(QStringLiteral("Error al enviar comando a la impresora: ")))
      << entorno.preguntas.at(0).toStdString();
  EXPECT_TRUE(enlace->UltimoError().startsWith(QStringLiteral("Error al enviar comando a la impresora: ")));
  EXPECT_EQ(enlace->CodigoResultado(), RespuestaEpson::SinRespuesta);
  EXPECT_TRUE(sim.Tramas().isEmpty());
}

TEST_F(EnlaceEpsonTest, NAKSeReenviaSinPreguntar) {
  sim.Guionar(SimuladorEpson::Falla::NAK);
  sim.Guionar(SimuladorEpson::Falla::NAK);
  ASSERT_TRUE(enlace->EnviarComando(0x42, {"Queso"}));
  const auto tramas = sim.Tramas();
  // One first send and two repeats. Both refusals fit within kReenviosNAK, so the operator is not
  // involved.
  ASSERT_EQ(tramas.size(), 3);
  EXPECT_EQ(tramas.at(1), tramas.at(0));
  EXPECT_EQ(tramas.at(2), tramas.at(0));
  EXPECT_EQ(sim.Ejecutados().size(), 1);
  EXPECT_TRUE(entorno.preguntas.empty());
}

TEST_F(EnlaceEpsonTest, NAKSinFinTerminaEnLaPregunta) {
  // Refuses the first send and every automatic repeat, so the allowance runs out and the question
  // is the last resort.
  for (int i = 0; i < 1 + EnlaceEpson::kReenviosNAK; ++i) sim.Guionar(SimuladorEpson::Falla::NAK);
  EXPECT_FALSE(enlace->EnviarComando(0x42, {"Queso"}));
  EXPECT_EQ(sim.Tramas().size(), 1 + EnlaceEpson::kReenviosNAK);
  EXPECT_EQ(sim.Ejecutados().size(), 0);
  ASSERT_EQ(entorno.preguntas.size(), 1u);
  EXPECT_EQ(enlace->CodigoResultado(), RespuestaEpson::Rechazada);
  // A NAK means the frame was not accepted, so the outcome is known. The flag is kept for the case
  // where the command may have been done.
  EXPECT_FALSE(enlace->RespuestaPerdida());
}

TEST_F(EnlaceEpsonTest, EsperasDeLaImpresoraAlarganElPlazo) {
  struct {
    SimuladorEpson::Falla falla;
    const char* traza;
  } casos[] = {{SimuladorEpson::Falla::Ocupada, "Tiempo de Espera (Comando) Solicitado por la Impresora"},
               {SimuladorEpson::Falla::SinPapel, "Tiempo de Espera (Insertar Papel) Solicitado por la Impresora"}};
  for (const auto& c : casos) {
    // Restarts the counts for each pass. The trace is not cleared, but the two expected texts
    // differ, so neither pass can be satisfied by the other's line.
    sim.Olvidar();
    sim.Guionar(c.falla);
    ASSERT_TRUE(enlace->EnviarComando(0x42, {"Queso"}));
    EXPECT_EQ(sim.Tramas().size(), 1);
    EXPECT_EQ(sim.Ejecutados().size(), 1);
    EXPECT_TRUE(TrazaContiene(QString::fromLatin1(c.traza)));
  }
  EXPECT_TRUE(entorno.preguntas.empty());
}

TEST_F(EnlaceEpsonTest, UnaRespuestaQueLlegaByteAByteSeJunta) {
  sim.Contestar(0x43, {"000000012345", "", "000000001600"});
  sim.Guionar(SimuladorEpson::Falla::Goteo);
  ASSERT_TRUE(enlace->EnviarComando(0x43, {"", ""}));
  // A single frame shows that the link went on collecting bytes and did not take a partial reply
  // for a failure.
  EXPECT_EQ(sim.Tramas().size(), 1);
  EXPECT_EQ(enlace->LeerCampo(3), QStringLiteral("000000012345"));
  EXPECT_EQ(enlace->LeerCampo(5), QStringLiteral("000000001600"));
  EXPECT_TRUE(entorno.preguntas.empty());
}

TEST_F(EnlaceEpsonTest, SilencioVenceEnElRelojInyectadoSinEsperarDeVerdad) {
  sim.Guionar(SimuladorEpson::Falla::Silencio);
  QElapsedTimer real;
  real.start();
  const qint64 antes = reloj.t_;
  EXPECT_FALSE(enlace->EjecutarTransaccion(0x38, {"N"}));
  // The two bounds belong together: the fake clock passed the full deadline while real time stayed
  // under half of it, so the deadline is measured on the injected clock.
  EXPECT_GE(reloj.t_ - antes, EnlaceEpson::kPlazoMs);
  EXPECT_LT(real.elapsed(), EnlaceEpson::kPlazoMs / 2);
  EXPECT_EQ(enlace->CodigoResultado(), RespuestaEpson::SinRespuesta);
  EXPECT_TRUE(TrazaContiene(QStringLiteral("GetStatus Timeout: ")));
  EXPECT_TRUE(entorno.preguntas.empty());  // one exchange never asks
  EXPECT_EQ(sim.Ejecutados().size(), 0);
}

TEST_F(EnlaceEpsonTest, UnComandoRechazadoSeReintentaConSecuenciaNueva) {
  // Refused by the status words: not done, and under the same sequence byte
  // the printer would only repeat its refusal.
  sim.Guionar(SimuladorEpson::Falla::Rechazo);
  entorno.respuestas = {vb::Retry};
  ASSERT_TRUE(enlace->EnviarComando(0x42, {"Queso", "1000", "100", "1700"}));
  const auto tramas = sim.Tramas();
  ASSERT_EQ(tramas.size(), 2);
  EXPECT_EQ(quint8(tramas.at(0).at(1)), 0x20);
  EXPECT_EQ(tramas.at(1), TramaEpson::ConSecuencia(tramas.at(0), 0x21));
  // Compares from the command byte through ETX: position 2 skips STX and the sequence, and the 6
  // left out are those two bytes plus the four checksum characters. A ten-byte frame thus compares
  // four bytes, such as 38 1C 4E 03. The checksum has to differ because the sequence is part of
  // the sum.
  EXPECT_EQ(tramas.at(1).mid(2, tramas.at(1).size() - 6), tramas.at(0).mid(2, tramas.at(0).size() - 6));
  EXPECT_EQ(sim.Ejecutados().size(), 1);
  ASSERT_EQ(entorno.preguntas.size(), 1u);
  EXPECT_TRUE(entorno.preguntas.at(0).contains(QStringLiteral("Error de Impresora Fiscal:\r\nCampos de datos inválido")));
  EXPECT_TRUE(entorno.preguntas.at(0).contains(
      QStringLiteral("ERROR EXTENDIDO: \r\n#79h: Tasa impositiva no válida al agregar renglón")));
  EXPECT_TRUE(TrazaContiene(QStringLiteral("Cadena Error: ERROR 79")));
}

TEST_F(EnlaceEpsonTest, ConCodigoDeEstadoNoSePregunta) {
  enlace->EstablecerCodigoEstado(3);
  sim.Guionar(SimuladorEpson::Falla::Rechazo);
  // A single refusal is scripted, so a second send would have succeeded; the false result shows
  // that none was made.
  EXPECT_FALSE(enlace->EnviarComando(0x42, {"Queso"}));
  EXPECT_TRUE(entorno.preguntas.empty());
  EXPECT_EQ(enlace->CodigoResultado(), RespuestaEpson::ErrorEstado);
  EXPECT_TRUE(enlace->UltimoError().startsWith(QStringLiteral("Error de Impresora Fiscal:")));
}

TEST_F(EnlaceEpsonTest, LaTrazaLlegaAlArchivoLineaALinea) {
  ASSERT_TRUE(enlace->EnviarComando(0x38, {"N"}));
  // Still inside the driver's life: the exchange is already on disk.
  QFile f(traza->ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray texto = f.readAll();
  EXPECT_TRUE(texto.contains("*** Fecha y Hora: "));
  // The file holds the frame's raw bytes, control characters included, not the readable form used
  // in the operator's box.
  EXPECT_TRUE(texto.contains(" --  >> " + H("02 20 38 1C 4E 03 30 30 43 37")));
  EXPECT_TRUE(texto.contains(" --  << \x02\x20\x38"));
}

TEST(TrazaEpson, UnArchivoGrandeEmpiezaDeNuevo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("t.txt"));
  // One size just over the limit, which must start the file afresh, and one small size, which must
  // be kept and added to.
  for (qint64 tamano : {TrazaEpson::kTamanoReinicio + 1, qint64(100)}) {
    {
      // The inner block closes the file, so its contents are written out before the trace opens
      // the same path.
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(QByteArray(tamano, 'x'));
    }
    TrazaEpson t(ruta);
    t.Agregar(QStringLiteral("linea"));
    // Measured while the trace object is still alive, so the line must have reached the file
    // without waiting for the destructor.
    const qint64 despues = QFileInfo(ruta).size();
    if (tamano > TrazaEpson::kTamanoReinicio)
      EXPECT_LT(despues, 200);
    else
      EXPECT_GT(despues, tamano);
  }
}

TEST_F(EnlaceEpsonTest, PuertoQueNoExisteNoAbre) {
  EnlaceEpson otro(puerto, reloj, &entorno, traza.get());
  otro.EstablecerPuerto(dir.filePath(QStringLiteral("no-hay")));
  EXPECT_FALSE(otro.AbrirPuerto());
  EXPECT_TRUE(TrazaContiene(QStringLiteral("No se pudo abrir el puerto")));
}

TEST_F(EnlaceEpsonTest, ElBucleDeAperturaAvisaHastaQueSeCancela) {
  // Both links share one port object, so the fixture's link lets go of it before the other takes
  // over.
  enlace->CerrarPuerto();
  EnlaceEpson otro(puerto, reloj, &entorno, traza.get());
  const QString falta = dir.filePath(QStringLiteral("no-hay"));
  otro.EstablecerPuerto(falta);
  QStringList avisos;
  // One answer for each expected warning. The callback takes the front without checking for an
  // empty list, so the list must cover every call.
  std::deque<int> respuestas{vb::Retry, vb::Retry, vb::Cancel};
  EXPECT_FALSE(otro.LoopAbrirPuerto([&](const QString& p) {
    avisos << p;
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }));
  EXPECT_EQ(avisos, QStringList({falta, falta, falta}));
  // Once the port is there, it opens at the first try and nobody is warned.
  otro.EstablecerPuerto(sim.Ruta());
  avisos.clear();
  EXPECT_TRUE(otro.LoopAbrirPuerto([&](const QString& p) {
    avisos << p;
    return int(vb::Cancel);
  }));
  EXPECT_TRUE(avisos.isEmpty());
  // Sending a command proves that the loop left the port open and usable, beyond just returning
  // true.
  EXPECT_TRUE(otro.EnviarComando(0x38, {"N"}));
}
}  // namespace
