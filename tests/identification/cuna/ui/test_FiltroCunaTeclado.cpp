// The keyboard-wedge filter with a clock of the test's own: a reader's
// burst goes to the reader and never to the field, a burst that breaks off
// and slow typing reach the field as typed, a swipe while typing, and scans
// queued in order while the scanner is claimed and enabled.
#include <gtest/gtest.h>

#include "registro/ZelC_FuncionesRegistro.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>

#include "EntornoTemporal.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "opos/CodigosOPOS.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"

namespace {

const char kTarjeta[] = "%B42^LEE/KIM^2612?;42=2612?";

ControlOPOS::FabricaPuerto sinPuertos() {
  return [] { return std::unique_ptr<ISerialPort>(); };
}

class PruebaFiltro : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  qint64 ahora = 1000;
  FiltroCunaTeclado filtro{[this] { return ahora; }};
  LectorOPOS msr{LectorOPOS::kClaseMSR, sinPuertos()};
  LectorOPOS scanner{LectorOPOS::kClaseScanner, sinPuertos()};
  QLineEdit campo;
  QByteArray tmp_;

  void SetUp() override {
    // The claims' locks of this test only.
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
    campo.show();
    QApplication::setActiveWindow(&campo);
    campo.setFocus();
    qApp->installEventFilter(&filtro);
  }
  void TearDown() override {
    qApp->removeEventFilter(&filtro);
    qputenv("TMPDIR", tmp_);
  }

  void habilitar(LectorOPOS& lector) {
    ASSERT_EQ(lector.Open(QStringLiteral("teclado")), CodigosOPOS::kExito);
    ASSERT_EQ(lector.ClaimDevice(1000), CodigosOPOS::kExito);
    lector.setDeviceEnabled(true);
    filtro.AgregarLector(&lector);
  }

  // Types the text a key at a time, `pausaMs` after the previous key; "\r"
  // is Enter.
  void teclear(const QString& texto, int pausaMs) {
    for (QChar c : texto) {
      ahora += pausaMs;
      if (c == u'\r') QTest::keyClick(&campo, Qt::Key_Return);
      else QTest::keyClick(&campo, c.toLatin1());
    }
  }
  // Lets the gap after a burst go by.
  void esperar(int ms = 200) {
    ahora += ms;
    filtro.Revisar();
  }
  static QStringList lecturas(LectorOPOS& lector) {
    QStringList l;
    QString d;
    while (lector.SiguienteDato(d)) l << d;
    return l;
  }
};

struct Caso {
  const char* nombre;
  bool conMSR;
  bool conScanner;
  const char* texto;
  int pausaMs;
  const char* campo;
  QStringList deMSR;
  QStringList deScanner;
};

class RafagasCaso : public PruebaFiltro, public ::testing::WithParamInterface<Caso> {};

TEST_P(RafagasCaso, CadaRafagaVaDondeDebe) {
  const Caso& c = GetParam();
  if (c.conMSR) habilitar(msr);
  if (c.conScanner) habilitar(scanner);
  teclear(QString::fromLatin1(c.texto), c.pausaMs);
  esperar();
  EXPECT_FALSE(filtro.Reteniendo());
  EXPECT_EQ(campo.text().toStdString(), c.campo);
  EXPECT_EQ(lecturas(msr), c.deMSR);
  EXPECT_EQ(lecturas(scanner), c.deScanner);
}

const Caso kRafagas[] = {
    {"tarjeta", true, false, kTarjeta, 5, "", {QString::fromLatin1(kTarjeta)}, {}},
    {"tarjeta_con_enter", true, true, "%B42^LEE/KIM^2612?\r", 5, "", {QStringLiteral("%B42^LEE/KIM^2612?")}, {}},
    {"tarjeta_solo_pista2", true, false, ";42=2612?", 5, "", {QStringLiteral(";42=2612?")}, {}},
    {"tarjeta_al_limite_del_intervalo", true, false, ";42=2612?", 50, "", {QStringLiteral(";42=2612?")}, {}},
    {"codigo", false, true, "7591234567890\r", 5, "", {}, {QStringLiteral("7591234567890")}},
    {"codigo_con_ambos_lectores", true, true, "7591234567890\r", 5, "", {}, {QStringLiteral("7591234567890")}},
    // Typing, however it looks, is the field's.
    {"tecleo_lento_con_scanner", false, true, "1234", 120, "1234", {}, {}},
    {"tecleo_lento_de_centinelas", true, false, "%;?", 51, "%;?", {}, {}},
    {"tecleo_rapido_sin_lector_de_tarjetas", false, false, kTarjeta, 5, kTarjeta, {}, {}},
    {"tecleo_rapido_sin_centinela", true, false, "hola", 5, "hola", {}, {}},
    // Bursts that break off are replayed as typed.
    {"tarjeta_cortada", true, false, "%B42^LEE/K", 5, "%B42^LEE/K", {}, {}},
    {"codigo_sin_enter", false, true, "75912", 5, "75912", {}, {}},
    {"tarjeta_sin_fin_con_enter_y_solo_msr", true, false, ";42=26\r", 5, ";42=26", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Filtro, RafagasCaso, ::testing::ValuesIn(kRafagas),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// A burst whose keys slow down midway is replayed, then the rest passes as
// typing: nothing is lost or reordered.
TEST_F(PruebaFiltro, UnaRafagaQueSeInterrumpeSeReproduce) {
  habilitar(scanner);
  teclear(QStringLiteral("759"), 5);
  teclear(QStringLiteral("12"), 80);
  esperar();
  EXPECT_EQ(campo.text(), QStringLiteral("75912"));
  EXPECT_TRUE(lecturas(scanner).isEmpty());
}

// A pause longer than the interval ends the held keys before the next key
// arrives, even when the filter's timer did not fire.
TEST_F(PruebaFiltro, LaPausaSeMideEnLaSiguienteTecla) {
  habilitar(msr);
  teclear(QString::fromLatin1(kTarjeta), 5);
  teclear(QStringLiteral("x"), 300);
  EXPECT_EQ(campo.text(), QStringLiteral("x"));
  EXPECT_EQ(lecturas(msr), QStringList{QString::fromLatin1(kTarjeta)});
}

TEST_F(PruebaFiltro, UnaTarjetaMientrasSeTeclea) {
  habilitar(msr);
  habilitar(scanner);
  QSignalSpy enter(&campo, &QLineEdit::returnPressed);
  // Slow typing, then a swipe 20 ms after the last key, then more typing.
  teclear(QStringLiteral("ab"), 150);
  teclear(QString::fromLatin1(kTarjeta) + u'\r', 20);
  esperar();
  teclear(QStringLiteral("c\r"), 150);
  esperar();
  EXPECT_EQ(campo.text(), QStringLiteral("abc"));
  EXPECT_EQ(enter.count(), 1);
  EXPECT_EQ(lecturas(msr), QStringList{QString::fromLatin1(kTarjeta)});
  EXPECT_TRUE(lecturas(scanner).isEmpty());
}

TEST_F(PruebaFiltro, UnaTeclaConControlCortaLaRafaga) {
  habilitar(scanner);
  teclear(QStringLiteral("75"), 5);
  ahora += 5;
  QTest::keyClick(&campo, Qt::Key_A, Qt::ControlModifier);  // selects all
  teclear(QStringLiteral("9"), 5);
  esperar();
  EXPECT_TRUE(lecturas(scanner).isEmpty());
  EXPECT_EQ(campo.text(), QStringLiteral("9"));
}

TEST_F(PruebaFiltro, TresCodigosAntesDeVolverAHabilitar) {
  habilitar(scanner);
  teclear(QStringLiteral("111\r"), 5);
  esperar(300);
  teclear(QStringLiteral("222\r"), 5);
  esperar(300);
  teclear(QStringLiteral("333\r"), 5);
  esperar();
  EXPECT_TRUE(campo.text().isEmpty());
  EXPECT_EQ(lecturas(scanner), (QStringList{QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")}));

  // Once the scanner is disabled its keys are the till's again, at once.
  scanner.setDeviceEnabled(false);
  teclear(QStringLiteral("444"), 5);
  EXPECT_FALSE(filtro.Reteniendo());
  EXPECT_EQ(campo.text(), QStringLiteral("444"));
  scanner.setDeviceEnabled(true);
  teclear(QStringLiteral("555\r"), 5);
  EXPECT_EQ(lecturas(scanner), QStringList{QStringLiteral("555")});
  EXPECT_EQ(campo.text(), QStringLiteral("444"));
}

// A reader that stops taking keys while a burst is held gets nothing: the
// burst is replayed.
TEST_F(PruebaFiltro, UnLectorQueSeDeshabilitaDuranteLaRafaga) {
  habilitar(scanner);
  teclear(QStringLiteral("123"), 5);
  scanner.setDeviceEnabled(false);
  teclear(QStringLiteral("\r"), 5);
  EXPECT_EQ(campo.text(), QStringLiteral("123"));
  EXPECT_FALSE(filtro.Reteniendo());
}

TEST_F(PruebaFiltro, UnLectorQuitadoNoRecibeNada) {
  habilitar(scanner);
  filtro.QuitarLector(&scanner);
  teclear(QStringLiteral("123\r"), 5);
  EXPECT_EQ(campo.text(), QStringLiteral("123"));
  EXPECT_TRUE(lecturas(scanner).isEmpty());
}

}  // namespace

namespace {

// The gap between keys of one burst comes from the machine's setting; a
// missing, unreadable or out-of-range value keeps 50 ms.
TEST(FiltroCunaTecladoAjuste, ElIntervaloSeLeeDeLaMaquina) {
  EXPECT_EQ(FiltroCunaTeclado::IntervaloConfigurado(), 50);
  struct Caso {
    QString valor;
    int ms;
  };
  for (const Caso& c : std::vector<Caso>{{QStringLiteral("80"), 80},
                                         {QStringLiteral("1"), 1},
                                         {QStringLiteral("1000"), 1000},
                                         {QStringLiteral("0"), 50},
                                         {QStringLiteral("1001"), 50},
                                         {QStringLiteral("rapido"), 50}}) {
    SCOPED_TRACE(c.valor.toStdString());
    ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"),
                                                     QString(), FiltroCunaTeclado::kValorIntervalo, c.valor, eCadena,
                                                     HKEY_LOCAL_MACHINE, true));
    EXPECT_EQ(FiltroCunaTeclado::IntervaloConfigurado(), c.ms);
  }
  ZelC_FuncionesRegistro::GuardarValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"), QString(),
                                       FiltroCunaTeclado::kValorIntervalo, QString(), eCadena, HKEY_LOCAL_MACHINE,
                                       true);
}

}  // namespace
