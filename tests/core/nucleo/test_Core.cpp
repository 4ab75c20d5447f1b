/*
 * Checks the free functions of Core that need no database: phone serial conversions between
 * decimal and hexadecimal, zero padding, GUIDs, resource texts, category filters in SQL, and the
 * checks on the current user. The serial suites are tables of input and expected text run through
 * one parameterized body each, with an empty expected text meaning the input is refused. Tests
 * that may raise a message build a MensajesGuionados before the call and then read what it
 * recorded. The current user is shared state, so the fixture that changes it puts the earlier name
 * back.
 */
#include "nucleo/Core.h"

#include "cambios/UsuarioActual.h"
#include "clsSQLSyntaxEngine.h"
#include "texto/TablaCadenas.h"

#include "MensajesGuionados.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// One row of a conversion table. Both texts are read as UTF-8 by the test bodies, and an empty
// esperado stands for a refused input, except where zero itself converts to an empty text.
struct CasoTexto {
  const char* entrada;
  const char* esperado;
};

// googletest finds this printer by argument-dependent lookup, so it must stay in the same
// namespace as CasoTexto. Without it a failing case would be listed by the raw bytes of two
// pointers instead of its input.
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << '"' << c.entrada << '"'; }

class ESNDecimal : public ::testing::TestWithParam<CasoTexto> {};
// Eleven digits are split as three for the maker and eight for the serial, each converted alone.
// 21109567809 gives 211 = D3 and 09567809 = 91FE41, joined as D391FE41.
TEST_P(ESNDecimal, AHexadecimal) {
  EXPECT_EQ(Core::ESNDecimalAHexadecimal(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}
// The maker must fit two hexadecimal digits (at most 255) and the serial six (at most 16777215),
// so 25516777215 is the largest ESN and one more in either part gives an empty text. A letter or a
// leading blank also refuses the whole input, even when the length is eleven.
INSTANTIATE_TEST_SUITE_P(Casos, ESNDecimal,
                         ::testing::Values(CasoTexto{"21109567809", "D391FE41"},
                                           // a part past its field is no identity: never another phone's
                                           CasoTexto{"12399999999", ""}, CasoTexto{"99912345678", ""},
                                           CasoTexto{"25516777215", "FFFFFFFF"},
                                           CasoTexto{"25616777215", ""}, CasoTexto{"25516777216", ""},
                                           CasoTexto{"00000000001", "00000001"},
                                           // another numeric length is an MEID
                                           CasoTexto{"268435456000009001", "A0000000002329"},
                                           CasoTexto{"123", ""}, CasoTexto{"12A45678901", ""},
                                           CasoTexto{" 2110956780", ""}, CasoTexto{"", ""}));

class ESNHexadecimal : public ::testing::TestWithParam<CasoTexto> {};
// The reverse split takes two hexadecimal digits for the maker and six for the serial, then pads
// them to three and eight decimal digits. 7BF5E0FF gives 7B = 123 and F5E0FF = 16113919, so
// 12316113919.
TEST_P(ESNHexadecimal, ADecimal) {
  EXPECT_EQ(Core::ESNHexadecimalADecimal(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}
// Lower case is accepted. When the length is not eight there is no maker part: ABC gives 2748
// padded to eight digits, and 2FFFFFF keeps its last six digits, FFFFFF = 16777215, dropping the
// leading 2.
INSTANTIATE_TEST_SUITE_P(Casos, ESNHexadecimal,
                         ::testing::Values(CasoTexto{"D391FE41", "21109567809"}, CasoTexto{"d391fe41", "21109567809"},
                                           CasoTexto{"7BF5E0FF", "12316113919"},
                                           CasoTexto{"00000001", "00000000001"},
                                           // other lengths: only the serial part
                                           CasoTexto{"ABC", "00002748"}, CasoTexto{"2FFFFFF", "16777215"},
                                           CasoTexto{"XYZ00001", ""}, CasoTexto{"", ""}));

class MEIDDecimal : public ::testing::TestWithParam<CasoTexto> {};
// An MEID has eighteen decimal digits, ten for the first part and eight for the serial.
// 268435456000009001 splits into 2684354560 = A0000000 and 00009001 = 2329, padded to 002329.
TEST_P(MEIDDecimal, AHexadecimal) {
  EXPECT_EQ(Core::MEIDDecimalAHexadecimal(QString::fromUtf8(GetParam().entrada)),
            QString::fromUtf8(GetParam().esperado));
}
// The first part must fit 32 bits and the second 24. Zero parts keep their width, so 1 and 0
// become 00000001 and 000000. An eleven-digit ESN is refused here, whereas the ESN conversion does
// accept an eighteen-digit MEID.
INSTANTIATE_TEST_SUITE_P(Casos, MEIDDecimal,
                         ::testing::Values(CasoTexto{"268435456000009001", "A0000000002329"},
                                           // the largest parts, and one past each
                                           CasoTexto{"429496729516777215", "FFFFFFFFFFFFFF"},
                                           CasoTexto{"429496729616777215", ""},
                                           CasoTexto{"429496729516777216", ""},
                                           CasoTexto{"999999999900000001", ""},
                                           CasoTexto{"000000000100000000", "00000001000000"},
                                           CasoTexto{"21109567809", ""}, CasoTexto{"26843545600000900A", ""}));

class MEIDHexadecimal : public ::testing::TestWithParam<CasoTexto> {};
// Fourteen hexadecimal digits are split eight and six, then padded to ten and eight decimal
// digits.
TEST_P(MEIDHexadecimal, ADecimal) {
  EXPECT_EQ(Core::MEIDHexadecimalADecimal(QString::fromUtf8(GetParam().entrada)),
            QString::fromUtf8(GetParam().esperado));
}
// Shorter inputs yield just a serial, as with the ESN: A0000000 keeps its last six digits, all
// zero, and 2329 becomes 00009001. One bad digit empties the whole result.
INSTANTIATE_TEST_SUITE_P(Casos, MEIDHexadecimal,
                         ::testing::Values(CasoTexto{"A0000000002329", "268435456000009001"},
                                           CasoTexto{"FFFFFFFFFFFFFF", "429496729516777215"},
                                           CasoTexto{"A0000000", "00000000"}, CasoTexto{"2329", "00009001"},
                                           CasoTexto{"A00000000023G9", ""}));

// Going to hexadecimal and back must return the same text, which holds only if both directions pad
// every part. 00116777215 becomes 01FFFFFF, and without padding the maker would come back as 1
// instead of 001.
TEST(ConversionesSerial, IdaYVueltaConservaLaIdentidad) {
  for (const char* esn : {"21109567809", "25500000000", "00116777215"})
    EXPECT_EQ(Core::ESNHexadecimalADecimal(Core::ESNDecimalAHexadecimal(QString::fromLatin1(esn))),
              QString::fromLatin1(esn));
  for (const char* meid : {"268435456000009001", "429496729516777215"})
    EXPECT_EQ(Core::MEIDHexadecimalADecimal(Core::MEIDDecimalAHexadecimal(QString::fromLatin1(meid))),
              QString::fromLatin1(meid));
}

class DecimalAHex : public ::testing::TestWithParam<CasoTexto> {};
// This overload takes a text, so it can go past 64 bits. The cases show its limits: 28 digits
// still convert, 29 give an empty text.
TEST_P(DecimalAHex, Caso) {
  EXPECT_EQ(Core::DecimalAHexadecimal(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}
// Zero gives an empty text rather than a 0, so callers that need a fixed width must pad it. A
// fraction is cut, not rounded (12.9 gives C), and negative or non-numeric texts give an empty
// result.
INSTANTIATE_TEST_SUITE_P(Casos, DecimalAHex,
                         ::testing::Values(CasoTexto{"0", ""}, CasoTexto{"1", "1"}, CasoTexto{"15", "F"},
                                           CasoTexto{"16", "10"}, CasoTexto{"255", "FF"},
                                           CasoTexto{"4294967296", "100000000"},
                                           CasoTexto{"1234567890123456789012345678", "3FD35EB6D797A91BE38F34E"},
                                           CasoTexto{"9999999999999999999999999999", "204FCE5E3E2502610FFFFFFF"},
                                           CasoTexto{"12.9", "C"}, CasoTexto{"-5", ""},
                                           CasoTexto{"12345678901234567890123456789", ""},
                                           CasoTexto{"abc", ""}, CasoTexto{"", ""}));

// The integer overload shares the rule that zero is an empty text, and covers the full unsigned
// 64-bit range without passing through a signed type.
TEST(DecimalAHexadecimal, EnteroSinSigno) {
  EXPECT_EQ(Core::DecimalAHexadecimal(quint64{0}), QString());
  EXPECT_EQ(Core::DecimalAHexadecimal(quint64{0xFFFFFFFFFFFFFFFFULL}), QStringLiteral("FFFFFFFFFFFFFFFF"));
}

// A character that is not a hexadecimal digit counts as zero but keeps its place: 1G0 is 1*256 +
// 0*16 + 0 = 256. This differs from the serial conversions, which refuse such a text. The values
// stay below 2^53, so comparing doubles for equality is exact.
TEST(HexadecimalADecimal, Casos) {
  const struct {
    const char* hex;
    double valor;
  } casos[] = {{"", 0},           {"0", 0},          {"ff", 255},  {"FF", 255}, {"aB", 171},
               {"1G0", 256},      {"100000000", 4294967296.0}, {"FFFFFFFFFFFF", 281474976710655.0},
               {" 1", 1}};
  for (const auto& c : casos) EXPECT_EQ(Core::HexadecimalADecimal(QString::fromLatin1(c.hex)), c.valor) << c.hex;
}

// The result has exactly the asked width: short texts gain zeros on the left and long ones lose
// digits on the left.
TEST(RellenarCeros, ConservaLosDeLaDerecha) {
  EXPECT_EQ(Core::RellenarCeros(QStringLiteral("7"), 3), QStringLiteral("007"));
  // Because the excess is dropped silently, a range check has to come before padding. 5F5E0FF is
  // 99999999, and its last six digits are 16113919, a different serial.
  EXPECT_EQ(Core::RellenarCeros(QStringLiteral("5F5E0FF"), 6), QStringLiteral("F5E0FF"));
  EXPECT_EQ(Core::RellenarCeros(QString(), 2), QStringLiteral("00"));
}

TEST(NuevoGUID, FormaDeRegistro) {
  const QRegularExpression forma(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  const QString a = Core::NuevoGUID();
  // 32 digits, four hyphens and two braces make 38 characters.
  EXPECT_EQ(a.size(), 38);
  EXPECT_TRUE(forma.match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, Core::NuevoGUID());
}

TEST(CargarTextoRecurso, TextoDeLaTablaYNumeroDesconocido) {
  EXPECT_EQ(Core::CargarTextoRecurso(10006), TablaCadenas::zelVuzazir().texto(10006));
  // Keeps the comparison above from passing with two empty texts.
  EXPECT_FALSE(Core::CargarTextoRecurso(10006).isEmpty());
  EXPECT_TRUE(Core::CargarTextoRecurso(-987654).isEmpty());
}

// Each filter has three states: absent, true and false. A filter that is present adds its column
// compared with the engine's true value, whichever value it holds, and the Activo condition closes
// the list in every case.
TEST(CondicionCategorias, SoloLaPresenciaDelFiltroCuenta) {
  const clsSQLSyntaxEngine s;
  const QString v = s.sTrue();
  Core::FiltrosCategoria ninguno;
  EXPECT_EQ(Core::CondicionCategorias(ninguno, s), QStringLiteral("Activo = ") + v);

  Core::FiltrosCategoria falso;
  // Setting false still asks for categories where the column is true; it does not ask for the
  // opposite.
  falso.ingresoMercancia = false;
  EXPECT_EQ(Core::CondicionCategorias(falso, s), QStringLiteral("AplicaIngresoMercancia = %1 AND Activo = %1").arg(v));

  // The four values are filled by position, so reordering the members of FiltrosCategoria would
  // change their meaning here. The mixed values must give the same text as four trues.
  Core::FiltrosCategoria todos{true, false, true, false};
  EXPECT_EQ(Core::CondicionCategorias(todos, s),
            QStringLiteral("AplicaIngresoMercancia = %1 AND AplicaEgresoMercancia = %1 AND "
                           "AplicaVentasPorOficina = %1 AND AplicaPuntoDeVenta = %1 AND Activo = %1")
                .arg(v));

  Core::FiltrosCategoria punto;
  punto.puntoDeVenta = true;
  EXPECT_EQ(Core::SQLCategoriasRenglon(punto, s),
            QStringLiteral("SELECT idCategoria as c1, Descripcion as c2 FROM CategoriasRenglones WHERE "
                           "AplicaPuntoDeVenta = %1 AND Activo = %1")
                .arg(v));
  EXPECT_TRUE(Core::SQLCategoriasTransaccion(ninguno, s).contains(QStringLiteral("FROM CategoriasTransacciones WHERE Activo")));
}

// The table amounts to solicita or (obligatoria and no current category). A category already held
// stops the prompt only when it is merely obligatory: with C1, obligatoria alone gives false, but
// solicita gives true.
TEST(DebePedirCategoriaRenglon, Casos) {
  const struct {
    bool solicita, obligatoria;
    const char* actual;
    bool pide;
  } casos[] = {{false, false, "", false}, {true, false, "", true},     {false, true, "", true},
               {false, true, "C1", false}, {true, true, "C1", true},   {true, false, "C1", true}};
  for (const auto& c : casos)
    EXPECT_EQ(Core::DebePedirCategoriaRenglon(c.solicita, c.obligatoria, QString::fromLatin1(c.actual)), c.pide)
        << c.solicita << c.obligatoria << c.actual;
}

class UsuarioDEF : public ::testing::Test {
 protected:
  // The user name outlives a test, so the earlier one is kept here and set again in TearDown,
  // which also runs after a failed assertion.
  void SetUp() override { anterior_ = UsuarioActual::nombre(); }
  void TearDown() override { UsuarioActual::establecer(anterior_); }
  QString anterior_;
};

TEST_F(UsuarioDEF, SinDistinguirMayusculasYSinAviso) {
  MensajesGuionados m;
  UsuarioActual::establecer(QStringLiteral("def"));
  EXPECT_TRUE(Core::EsUsuarioDEF(true));
  EXPECT_TRUE(m.preguntas().empty());
}

// The warning depends on the first argument and the answer does not: both calls return false, but
// only the second leaves a message. The program name passed in appears in the text and as the
// title.
TEST_F(UsuarioDEF, OtroUsuarioAvisaSoloCuandoSePide) {
  MensajesGuionados m;
  UsuarioActual::establecer(QStringLiteral("ana"));
  EXPECT_FALSE(Core::EsUsuarioDEF(false));
  EXPECT_TRUE(m.preguntas().empty());
  EXPECT_FALSE(Core::EsUsuarioDEF(true, QStringLiteral("Velmora")));
  ASSERT_EQ(m.preguntas().size(), 1U);
  EXPECT_EQ(m.ultima().texto, QStringLiteral("Debe iniciar sesión en Velmora como usuario DEF"));
  EXPECT_EQ(m.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(m.ultima().titulo, QStringLiteral("Velmora"));
  // With nobody logged in the answer is also no.
  UsuarioActual::establecer(QString());
  EXPECT_FALSE(Core::EsUsuarioDEF(false));
}

TEST(EjecucionIndependiente, NuncaPreguntaNiNiega) {
  MensajesGuionados m;
  EXPECT_TRUE(Core::EjecucionIndependiente(true));
  EXPECT_TRUE(m.preguntas().empty());
}

}  // namespace
