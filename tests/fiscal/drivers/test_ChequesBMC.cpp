// The slip station of the BMC / HKA driver on the simulated printer: the
// cheque's front byte for byte, the paper check, the magnetic-ink line, and
// a lost answer that must not print a cheque twice.
#include <QLocale>

#include "PruebaBMC.h"

namespace {

using F = SimuladorBMC::Falla;

// Drives EstamparCheque and LeerMICROK against the simulated printer and compares the exact
// commands it got. A full cheque runs :1 to turn the slip station on, S6 to ask for paper, the
// front that starts with <, and :0 to turn it off; a magnetic-ink reading puts ? and S7 in place
// of the front. Cases in one test share the simulator, so Olvidar comes before each to leave only
// its own commands in Comandos. Campo pads a text with spaces to the 50 places of a text field.
QByteArray Campo(const char* texto) { return QByteArray(texto).leftJustified(50, ' '); }

class ChequesBMCTest : public PruebaBMC {
 protected:
  void SetUp() override {
    PruebaBMC::SetUp();
    // The default locale belongs to the whole process, so the old one is saved before the change
    // and put back in TearDown; otherwise later tests would run under the Venezuelan one.
    anterior_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
  }
  void TearDown() override { QLocale::setDefault(anterior_); }

  // Matches whole commands only. A cheque front carries its data in the command, so it must be
  // looked for by its < prefix instead.
  int Veces(const QByteArray& comando) const { return static_cast<int>(Comandos().count(comando)); }
  static QDateTime Dia(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(10, 30)); }

  QLocale anterior_;
};

TEST_F(ChequesBMCTest, ElFrenteDelChequeByteAByte) {
  struct Caso {
    const char* nombre;
    // The five spacings are written one after another right behind the <, so {10, 0, 1, 2, 3}
    // becomes 100123.
    std::array<qint32, 5> espacios;
    const char* monto;
    QString beneficiario;
    QDateTime fecha;
    // After the spacings come ten digits of amount and two fields of 50. Decimals past the second
    // are cut, so 1.999 gives 0000000199. The payee is trimmed, loses its accents and is cut at 50
    // characters, and the date line has the month in capitals.
    QByteArray comando;
  };
  const Caso casos[] = {
      {"espacios de fabrica", {0, 2, 2, 3, 2}, "12345678.90", QStringLiteral("José Pérez"), Dia(2026, 3, 5),
       "<02232" "1234567890" + Campo("Jose Perez") + Campo("CARACAS, 05 DE MARZO      2026")},
      // Spacings of two digits are written as they are, no padding.
      {"espacios propios", {10, 0, 1, 2, 3}, "1.999", QStringLiteral("  Ana  "), Dia(2025, 12, 31),
       "<100123" "0000000199" + Campo("Ana") + Campo("CARACAS, 31 DE DICIEMBRE      2025")},
      {"beneficiario largo", {0, 2, 2, 3, 2}, "0.01",
       QStringLiteral("Distribuidora de Alimentos y Bebidas del Centro Occidente C.A."), Dia(2026, 1, 2),
       "<02232" "0000000001" + QByteArray("Distribuidora de Alimentos y Bebidas del Centro Oc") +
           Campo("CARACAS, 02 DE ENERO      2026")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    auto d = Driver();
    EspaciosChequeIF e;
    e.Lineas = c.espacios;
    d->EspaciosCheque(e);
    EXPECT_TRUE(d->EstamparCheque(c.beneficiario, MB(c.monto), c.fecha));
    EXPECT_EQ(Comandos(), (QList<QByteArray>{":1", "S6", c.comando, ":0"}));
    EXPECT_TRUE(sim.Tramas().contains(SimuladorBMC::Trama(c.comando)));
    EXPECT_FALSE(sim.SlipActivo());
  }
  // The count of stamped cheques is not reset by Olvidar: three cases, three cheques.
  EXPECT_EQ(sim.ChequesEstampados(), 3);
}

TEST_F(ChequesBMCTest, UnMontoQueNoSePuedeEstamparNoEnviaNada) {
  // Zero and negative amounts are refused, and 100000000.00 needs eleven digits where the field
  // has ten.
  for (const char* monto : {"0", "-5.00", "100000000.00"}) {
    SCOPED_TRACE(monto);
    sim.Olvidar();
    auto d = Driver();
    EXPECT_FALSE(d->EstamparCheque(QStringLiteral("Ana"), MB(monto), Dia(2026, 3, 5)));
    // The amount is checked before the station is turned on, so not even :1 goes out.
    EXPECT_TRUE(Comandos().isEmpty());
  }
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("no cabe en el campo")));
  EXPECT_EQ(sim.ChequesEstampados(), 0);
}

TEST_F(ChequesBMCTest, SinHojaSePideColocarlaYLaEstacionSeApaga) {
  struct Caso {
    const char* nombre;
    // The paper sensor's answer to each S6 in turn: {false, false, true} with two Retry answers
    // makes three queries and then one cheque.
    QList<bool> papel;
    std::deque<int> respuestas;  // the paper warning of each round
    bool ok;
    int consultas;
  };
  const Caso casos[] = {
      {"reintentar", {false, true}, {vb::Retry}, true, 2},
      {"cancelar", {false}, {vb::Cancel}, false, 1},
      {"dos veces", {false, false, true}, {vb::Retry, vb::Retry}, true, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    sim.PapelSlip(c.papel);
    operador.preguntas.clear();
    operador.respuestas = c.respuestas;
    // The simulator's count runs on from the previous case, so only the difference belongs to this
    // one.
    const int antes = sim.ChequesEstampados();
    auto d = Driver();
    EXPECT_EQ(d->EstamparCheque(QStringLiteral("Ana"), MB("10.00"), Dia(2026, 3, 5)), c.ok);
    EXPECT_EQ(Veces("S6"), c.consultas);
    EXPECT_EQ(sim.ChequesEstampados() - antes, c.ok ? 1 : 0);
    EXPECT_EQ(Comandos().last(), QByteArray(":0"));
    EXPECT_TRUE(operador.Pregunto(QStringLiteral("Favor coloque correctamente la hoja suelta")));
    // No scripted answer may be left over, which shows that the operator was asked at least as
    // often as the case expects.
    EXPECT_TRUE(operador.respuestas.empty());
  }
}

// The paper's answer is confirmed unless the workstation's setting says
// the printer wants none; the cashier is never asked.
TEST_F(ChequesBMCTest, LaRespuestaDelPapelSeConfirmaSalvoQueElAjusteDigaNo) {
  for (const bool sinACK : {false, true}) {
    SCOPED_TRACE(sinACK);
    sim.Olvidar();
    // Cleared for each setting, so that the check for no questions looks at this round alone.
    operador.preguntas.clear();
    AjustesBMC a;
    a.ForzarNoACK = sinACK;
    auto d = Driver(a);
    EXPECT_TRUE(d->EstamparCheque(QStringLiteral("Ana"), MB("10.00"), Dia(2026, 3, 5)));
    // The S6 frame is the only framed answer of a cheque.
    EXPECT_EQ(sim.Recibido().count('\x06'), sinACK ? 0 : 1);
    EXPECT_TRUE(operador.preguntas.empty());
  }
}

TEST_F(ChequesBMCTest, UnaRespuestaPerdidaNoEstampaDosVeces) {
  auto d = Driver();
  // The simulator carries out the front and only its reply is lost. The driver cannot tell whether
  // the cheque was printed, so it must report failure and send no second front.
  sim.GuionarComando("<", F::PerderRespuesta);
  EXPECT_FALSE(d->EstamparCheque(QStringLiteral("Ana"), MB("10.00"), Dia(2026, 3, 5)));
  int frentes = 0;
  for (const QByteArray& c : Comandos())
    if (c.startsWith('<')) ++frentes;
  // One front sent and one cheque stamped: a resend would raise both.
  EXPECT_EQ(frentes, 1);
  EXPECT_EQ(sim.ChequesEstampados(), 1);
  EXPECT_EQ(Comandos().last(), QByteArray(":0"));
  EXPECT_FALSE(sim.SlipActivo());
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("Revise el cheque antes de intentar de nuevo")));
}

TEST_F(ChequesBMCTest, LasFallasDeLaEstacion) {
  struct Caso {
    const char* nombre;
    QByteArray comando;
    F falla;
    // Only the lost paper reply ends well, since asking S6 again changes nothing on paper. A
    // refused :1 needs no :0, because the station never came on.
    bool ok;
    QList<QByteArray> comandos;  // without the cheque's own frame
  };
  const Caso casos[] = {
      {"estacion rechazada", ":1", F::Rechazo, false, {":1"}},
      // It may be on: it is turned off.
      {"estacion sin respuesta", ":1", F::PerderRespuesta, false, {":1", ":0"}},
      // A status read is asked again.
      {"papel sin respuesta", "S6", F::PerderRespuesta, true, {":1", "S6", "S6", "<", ":0"}},
      {"papel rechazado", "S6", F::Rechazo, false, {":1", "S6", ":0"}},
      {"cheque rechazado", "<", F::Rechazo, false, {":1", "S6", "<", ":0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    auto d = Driver();
    sim.GuionarComando(c.comando, c.falla);
    EXPECT_EQ(d->EstamparCheque(QStringLiteral("Ana"), MB("10.00"), Dia(2026, 3, 5)), c.ok);
    QList<QByteArray> vistos;
    // The front is reduced to its first character so that the table can show the order of commands
    // without repeating the cheque's data.
    for (const QByteArray& x : Comandos()) vistos << (x.startsWith('<') ? QByteArray("<") : x);
    EXPECT_EQ(vistos, c.comandos);
  }
}

TEST_F(ChequesBMCTest, LaLineaMICR) {
  sim.LineaMICR("T012345678T 001234567890O 0042");
  auto d = Driver();
  // Starts with old text so that the test shows the variable is really overwritten.
  QString micr = QStringLiteral("viejo");
  ASSERT_TRUE(d->LeerMICROK(micr));
  EXPECT_EQ(micr, QStringLiteral("T012345678T 001234567890O 0042"));
  EXPECT_EQ(Comandos(), (QList<QByteArray>{":1", "S6", "?", "S7", ":0"}));
  EXPECT_TRUE(d->Traza().textos().contains(QStringLiteral("MICR Obtenido: T012345678T 001234567890O 0042")));
}

TEST_F(ChequesBMCTest, UnaLecturaMICRFallidaNoDaLinea) {
  struct Caso {
    const char* nombre;
    QByteArray comando;
    F falla;
    // How many times the fault is scripted. S7 only fetches a line already read, so it may be
    // repeated, and three losses in a row are needed to make the driver give up.
    int veces;
    std::deque<int> respuestas;
    QList<QByteArray> comandos;
  };
  const Caso casos[] = {
      {"lectura rechazada", "?", F::Rechazo, 1, {}, {":1", "S6", "?", ":0"}},
      // The sheet went through the reader: the command is not sent again.
      {"lectura sin respuesta", "?", F::PerderRespuesta, 1, {}, {":1", "S6", "?", ":0"}},
      {"linea perdida", "S7", F::PerderRespuesta, 3, {}, {":1", "S6", "?", "S7", "S7", "S7", ":0"}},
      {"sin hoja", "S6", F::Ninguna, 0, {vb::No, vb::Cancel}, {":1", "S6", ":0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    // There is paper in every case but the last, the only one with no fault and zero repetitions.
    sim.PapelSlip({c.veces > 0 || c.falla != F::Ninguna});
    operador.respuestas = c.respuestas;
    auto d = Driver();
    for (int i = 0; i < c.veces; ++i) sim.GuionarComando(c.comando, c.falla);
    QString micr = QStringLiteral("viejo");
    EXPECT_FALSE(d->LeerMICROK(micr));
    // A failed reading must clear the caller's text, or the previous cheque's line could be taken
    // for this one's.
    EXPECT_TRUE(micr.isEmpty());
    EXPECT_EQ(Comandos(), c.comandos);
    EXPECT_FALSE(sim.SlipActivo());
  }
}

}  // namespace
