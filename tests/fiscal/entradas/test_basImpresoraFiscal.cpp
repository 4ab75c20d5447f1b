/*
 * Checks the helpers shared by the fiscal printer drivers and their callers: amounts turned into
 * fixed-width digit fields, the question asked when a port cannot be opened, the creation and
 * release of the controller instance, and the reading of a cheque's MICR text. The amount tests
 * are tables run against plain functions. The others replace collaborators through process-wide
 * hooks, namely scripted messages, an option reader, a controller factory and a registered cheque
 * window. Each hook set by hand is withdrawn again, so that one test does not affect the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "entradas/IVentanaChequeFiscal.h"
#include "entradas/basImpresoraFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"

namespace {

// The parse result is used unchecked, so a literal that does not parse is an error in the test
// itself.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// The fields follow the parameter order of FormatearMonto. The width counts integer digits only,
// unless anchoIncluyeDecimales is set, in which case the decimals are taken out of it: 6 without
// the flag and 8 with it both give 00123450 for 1234.5 with two decimals.
struct CasoMonto {
  const char* monto;
  qint32 ancho, decimales;
  bool soloRecortar, redondear, anchoIncluyeDecimales;
  const char* separador;
  const char* esperado;
};

// Unless rounding is asked for, extra decimals are cut: 1.239 gives 0123. With it, ties go to the
// even digit, so 1.235 rises to 1.24 and 1.245 falls to the same 1.24. In the last row the two
// decimals use up the whole width of 2, and the integer part disappears.
TEST(FormatearMonto, CamposDeAnchoFijo) {
  // Without a currency service the rounding is the 2-decimal currency's.
  const CasoMonto casos[] = {
      {"1234.5", 6, 2, false, false, false, "", "00123450"},
      {"1234.5", 8, 2, false, false, true, "", "00123450"},
      {"1234.5", 6, 2, false, false, false, ".", "001234.50"},
      {"7", 3, 0, false, false, false, "", "007"},
      {"123456", 4, 0, false, false, false, "", "3456"},   // the leading digits are lost
      {"1234.5", 3, 2, true, false, false, "", "123450"},  // trimmed only: no width
      {"0.129", 3, 2, false, false, false, "", "00012"},   // extra decimals cut
      {"1.239", 2, 2, false, false, false, "", "0123"},
      {"1.235", 2, 2, false, true, false, "", "0124"},  // half to even first
      {"1.245", 2, 2, false, true, false, "", "0124"},
      {"12.75", 5, 0, false, false, false, "", "00012"},  // no decimals, never rounded
      {"0", 3, 2, false, false, false, "", "00000"},
      {"3", 2, 2, false, false, false, ",", "03,00"},
      {"0.0001", 2, 4, false, false, false, "", "000001"},
      {"99.99", 2, 2, false, false, true, "", "99"},  // all the width taken by decimals
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.monto) + " ancho " + std::to_string(c.ancho));
    EXPECT_EQ(basImpresoraFiscal::FormatearMonto(M(c.monto), c.ancho, c.decimales, c.soloRecortar, c.redondear,
                                                 c.anchoIncluyeDecimales, QString::fromLatin1(c.separador)),
              QString::fromLatin1(c.esperado));
  }
  // In this variant the width includes the decimals: 8 leaves six integer digits, and 6 leaves
  // four, just enough for 1234.
  EXPECT_EQ(basImpresoraFiscal::FormatearMontoSinSeparador(M("1234.5"), 8, 2), QStringLiteral("00123450"));
  EXPECT_EQ(basImpresoraFiscal::FormatearMontoSinSeparador(M("1234.5"), 6, 2), QStringLiteral("123450"));
}

// A field too narrow for the amount is refused by the checked call, which
// the drivers use to refuse a document before its first frame; the
// unchecked call keeps cutting, as the older callers expect.
TEST(FormatearMonto, UnCampoQueNoCabeSeRechaza) {
  struct Caso {
    const char* monto;
    qint32 ancho, decimales;
    bool soloRecortar, redondear, anchoIncluyeDecimales;
    const char* esperado;  // nullptr: refused
  };
  // The limit is tested from both sides. With the decimals included, 1234.5 fits in 6 but not in
  // 5, where only three integer digits remain. Width is measured after rounding, so 9999.999 is
  // refused while 9999.994 passes. A negative amount is refused, as the field has no place for a
  // sign, and so is a width of 0, even for the amount 0.
  const Caso casos[] = {
      {"123456", 4, 0, false, false, false, nullptr},
      {"1234", 4, 0, false, false, false, "1234"},
      {"1234.5", 3, 2, false, false, false, nullptr},
      {"1234.5", 6, 2, false, false, true, "123450"},
      {"1234.5", 5, 2, false, false, true, nullptr},
      {"123456", 2, 0, true, false, false, "123456"},   // trimmed only: nothing to overflow
      {"9999.999", 4, 2, false, true, false, nullptr},  // the rounding makes it 10000.00
      {"9999.994", 4, 2, false, true, false, "999999"},
      {"-1", 4, 2, false, false, false, nullptr},
      {"0", 0, 2, false, false, false, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.monto) + " ancho " + std::to_string(c.ancho));
    const auto r = basImpresoraFiscal::FormatearMontoComprobado(M(c.monto), c.ancho, c.decimales, c.soloRecortar,
                                                                c.redondear, c.anchoIncluyeDecimales);
    if (c.esperado) {
      ASSERT_TRUE(r);
      EXPECT_EQ(*r, QString::fromLatin1(c.esperado));
    } else {
      EXPECT_FALSE(r) << r->toStdString();
    }
  }
  EXPECT_FALSE(basImpresoraFiscal::FormatearMontoSinSeparadorComprobado(M("1234.5"), 5, 2));
  EXPECT_EQ(basImpresoraFiscal::FormatearMontoSinSeparadorComprobado(M("1234.5"), 8, 2).value_or(QString()),
            QStringLiteral("00123450"));
}

TEST(MensajePuertoNoDisponible, PreguntaReintentarOCancelarNombrandoElPuerto) {
  struct Caso {
    int respuesta;
    int esperado;
  };
  // Only Retry is passed on as such. Abort, which the dialog does not offer, comes back as Cancel,
  // so a caller that loops on Retry ends on any other answer tested here.
  for (const Caso c : {Caso{vb::Retry, vb::Retry}, Caso{vb::Cancel, vb::Cancel}, Caso{vb::Abort, vb::Cancel}}) {
    MensajesGuionados m;
    m.responder(c.respuesta);
    EXPECT_EQ(basImpresoraFiscal::MensajePuertoNoDisponible(3), c.esperado);
    ASSERT_EQ(m.preguntas().size(), 1u);
    EXPECT_EQ(m.ultima().estilo, vb::RetryCancel | vb::Exclamation);
    EXPECT_EQ(m.ultima().titulo, QStringLiteral("Impresora fiscal: Puerto COM3 no disponible."));
    EXPECT_TRUE(m.ultima().texto.startsWith(QStringLiteral("No se puede abrir el puerto COM3 asignado según ")));
  }
  // No answer is scripted this time, and the result is Cancel. A port given as a number is shown
  // as COM3, whereas a port given as text appears exactly as written, in all five places of the
  // message and with no COM before it.
  MensajesGuionados m;
  EXPECT_EQ(basImpresoraFiscal::MensajePuertoNoDisponible(QStringLiteral("/dev/ttyUSB0")), vb::Cancel);
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_TRUE(m.ultima().titulo.contains(QStringLiteral("/dev/ttyUSB0")));
  EXPECT_EQ(m.ultima().texto.count(QStringLiteral("/dev/ttyUSB0")), 5);
  EXPECT_FALSE(m.ultima().texto.contains(QStringLiteral("COM")));
}

// Replaces the option reader and the controller factory, both global. The lambdas capture the
// fixture, so TearDown has to clear them before it is destroyed. The option is read through the
// member at each call, which lets a test change it halfway.
class InstanciaImpresoraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    basImpresoraFiscal::EstablecerLectorOpcion([this] { return opcion; });
    basImpresoraFiscal::EstablecerFabrica([this] {
      ++creadas;
      return std::make_unique<ControladorImpresoraFiscal>(ConfiguracionImpresionFiscal());
    });
  }
  void TearDown() override {
    basImpresoraFiscal::EstablecerLectorOpcion({});
    basImpresoraFiscal::EstablecerFabrica({});
  }
  std::optional<qint32> opcion;
  int creadas = 0;
};

TEST_F(InstanciaImpresoraTest, SoloLaOpcionEnUnoHabilitaYCreaUnaVez) {
  // soloPrueba asks whether the printer is enabled without creating anything: with the option at 1
  // the answer is true and the instance stays empty. Any value other than 1, and no value at all,
  // count as disabled.
  struct Caso {
    std::optional<qint32> opcion;
    bool soloPrueba;
    bool habilitada;
    bool creada;
  };
  const Caso casos[] = {
      {0, false, false, false},  {2, false, false, false}, {std::nullopt, false, false, false},
      {-1, false, false, false}, {1, true, true, false},   {1, false, true, true},
  };
  for (const auto& c : casos) {
    // -99 only labels the row without a value in the failure output; the option itself stays
    // empty.
    SCOPED_TRACE(c.opcion ? *c.opcion : -99);
    opcion = c.opcion;
    creadas = 0;
    basImpresoraFiscal::Instancia instancia;
    EXPECT_EQ(basImpresoraFiscal::ImpresoraFiscalHabilitada(instancia, c.soloPrueba), c.habilitada);
    EXPECT_EQ(instancia != nullptr, c.creada);
    EXPECT_EQ(creadas, c.creada ? 1 : 0);
  }
}

TEST_F(InstanciaImpresoraTest, UnaInstanciaSeConservaHastaLiberarla) {
  opcion = 1;
  basImpresoraFiscal::Instancia instancia;
  ASSERT_TRUE(basImpresoraFiscal::ImpresoraFiscalHabilitada(instancia));
  // The address is kept to prove that the second call reuses the object and does not build an
  // equal one.
  ControladorImpresoraFiscal* primera = instancia.get();
  ASSERT_TRUE(basImpresoraFiscal::ImpresoraFiscalHabilitada(instancia));
  EXPECT_EQ(instancia.get(), primera);
  EXPECT_EQ(creadas, 1);
  // Switched off meanwhile (read live): the instance held stays untouched.
  opcion = 0;
  EXPECT_FALSE(basImpresoraFiscal::ImpresoraFiscalHabilitada(instancia));
  EXPECT_EQ(instancia.get(), primera);

  basImpresoraFiscal::LiberarImpresoraFiscal(instancia);
  EXPECT_FALSE(instancia);
  basImpresoraFiscal::LiberarImpresoraFiscal(instancia);  // an empty variable: nothing happens
  EXPECT_FALSE(instancia);
}

// The cheque window of the banks, scripted.
struct VentanaChequeFalsa : IVentanaChequeFiscal {
  bool puede = false, acepta = false;
  // Points at the factory's counter, because the window is handed over to the code under test and
  // may be gone when the test looks. Crear must set it before MostrarModal runs, and the factory
  // has to outlive the window.
  int* mostradas = nullptr;
  bool Local_PrepararForm(const Monto&) override { return puede; }
  void MostrarModal(QObject*) override { ++*mostradas; }
  bool SeAcepto() const override { return acepta; }
  QString MICRObtenido() const override { return QStringLiteral("T0102 000123 0004567"); }
};

// Passes its own settings to each window it creates and adds up how often they were shown.
struct FabricaChequeFalsa : IFabricaVentanaChequeFiscal {
  bool puede = false, acepta = false;
  int mostradas = 0;
  std::unique_ptr<IVentanaChequeFiscal> Crear() override {
    auto v = std::make_unique<VentanaChequeFalsa>();
    v->puede = puede;
    v->acepta = acepta;
    v->mostradas = &mostradas;
    return v;
  }
};

TEST(LeerMICRCheque, SoloUnaVentanaQuePuedeYSeAceptaCambiaElTexto) {
  QString micr = QStringLiteral("antes");
  basImpresoraFiscal::LeerMICRCheque(nullptr, M("100"), micr);  // no cheque window installed
  EXPECT_EQ(micr, QStringLiteral("antes"));

  struct Caso {
    bool puede, acepta;
    int mostradas;
    const char* esperado;
  };
  // The window is shown only if it could be prepared: in the first row acepta is true and the text
  // still stays as it was. Shown but not accepted also leaves it alone; only the third row
  // replaces it.
  for (const Caso c :
       {Caso{false, true, 0, "antes"}, Caso{true, false, 1, "antes"}, Caso{true, true, 1, "T0102 000123 0004567"}}) {
    // Shared with the registry, so the test can still read the counter after the call.
    auto fabrica = std::make_shared<FabricaChequeFalsa>();
    fabrica->puede = c.puede;
    fabrica->acepta = c.acepta;
    RegistroServicios::Instalar<IFabricaVentanaChequeFiscal>(fabrica);
    micr = QStringLiteral("antes");
    basImpresoraFiscal::LeerMICRCheque(nullptr, M("100"), micr);
    EXPECT_EQ(fabrica->mostradas, c.mostradas);
    EXPECT_EQ(micr, QString::fromLatin1(c.esperado));
    // Withdrawn in every round, so the next one installs its own factory and later tests start
    // with no cheque window.
    RegistroServicios::Retirar<IFabricaVentanaChequeFiscal>();
  }
}

}  // namespace
