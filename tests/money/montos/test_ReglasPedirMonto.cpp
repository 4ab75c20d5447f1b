// The amount prompt's keys and answers: percentages and totals where they
// are allowed, whole numbers, and a cancelled prompt that answers nothing.
#include <gtest/gtest.h>

#include <string>

#include "montos/ReglasPedirMonto.h"

namespace {

using Accion = ReglasPedirMonto::Accion;

// Parses a literal written with a decimal point, whatever locale the test uses. The result is
// dereferenced unchecked, so pass only literals that parse.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// One key pressed in the box and the answer that accepting the box gives afterwards. Fields are
// filled by position in the list below, so a new field must go at the same place in each row.
struct Caso {
  const char* nombre;
  bool moneda;
  bool porcentaje;
  bool t;
  const char* texto;  // the box before the key
  char tecla;
  Accion accion;
  const char* texto_despues;  // nullptr: unchanged
  // After the key, accepting the box: the answer.
  bool esPorcentaje;
  // Not the same as t: t says whether T may be used, esT whether the answer came back as T. The
  // row with "40" and T has both; the row with an empty box has t but not esT.
  bool esT;
};

class TeclasPrompt : public ::testing::TestWithParam<Caso> {};

// Drives one row through the same object: Tecla may rewrite the text and remembers the key, then
// Aceptado answers from both. With "150" and % the text becomes "100" and the answer is marked as
// a percentage.
TEST_P(TeclasPrompt, TeclaYRespuesta) {
  const Caso& c = GetParam();
  ReglasPedirMonto r{QLocale(QLocale::Spanish, QLocale::Venezuela)};
  // The second argument lets negative numbers in, and is off for every row; the third allows
  // percentages.
  r.FormatoCampo(c.moneda, false, c.porcentaje);
  r.AceptarT(c.t);
  QString texto = QString::fromUtf8(c.texto);
  EXPECT_EQ(r.Tecla(QChar::fromLatin1(c.tecla), texto), c.accion) << c.nombre;
  EXPECT_EQ(texto, QString::fromUtf8(c.texto_despues ? c.texto_despues : c.texto)) << c.nombre;
  // Asked after refused keys too: those rows expect both marks false, so a key that was turned
  // away must leave no mode behind.
  const auto a = r.Aceptado(texto);
  EXPECT_EQ(a.Porcentaje, c.esPorcentaje) << c.nombre;
  EXPECT_EQ(a.ModoT, c.esT) << c.nombre;
}

// The percentage rows show the limits: 150 comes down to 100, 0 with + gives 1, and text that is
// no number gives 0. The generated names use the index because GoogleTest takes only letters,
// digits and underscores there; the readable name is printed with each failure.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasPrompt,
    ::testing::Values(
        Caso{"150% is 100", true, true, false, "150", '%', Accion::Aceptar, "100", true, false},
        Caso{"0+ is 1", true, true, false, "0", '+', Accion::Aceptar, "1", true, false},
        Caso{"12,5% is 12.5", true, true, false, "12,5", '%', Accion::Aceptar, "12,5", true, false},
        Caso{"not a number with + is 0", true, true, false, "abc", '+', Accion::Aceptar, "0", true, false},
        Caso{"% without percentages is refused", true, false, false, "12", '%', Accion::Rechazar, nullptr, false,
             false},
        Caso{"T with percentage and T", true, true, true, "40", 'T', Accion::Aceptar, nullptr, false, true},
        Caso{"t on an empty box is swallowed", true, true, true, "", 't', Accion::Tragar, nullptr, false, false},
        Caso{"T without T allowed goes to the filter, which refuses letters", true, true, false, "40", 'T',
             Accion::Rechazar, nullptr, false, false},
        Caso{"T allowed without percentages is not special", true, false, true, "40", 'T', Accion::Rechazar, nullptr,
             false, false},
        Caso{"whole numbers: % is not special", false, true, true, "3", '%', Accion::Rechazar, nullptr, false, false},
        Caso{"whole numbers: T is not special", false, true, true, "3", 'T', Accion::Rechazar, nullptr, false, false},
        Caso{"whole numbers: no minus sign", false, false, false, "", '-', Accion::Rechazar, nullptr, false, false},
        Caso{"digits pass", true, false, false, "1", '7', Accion::Pasar, nullptr, false, false},
        Caso{"the decimal comma passes", true, false, false, "1", ',', Accion::Pasar, nullptr, false, false}),
    [](const ::testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

TEST(ReglasPedirMonto, CancelarNoDevuelveLoTecleado) {
  ReglasPedirMonto r{QLocale(QLocale::Spanish, QLocale::Venezuela)};
  r.AceptarPorcentaje(true);
  QString texto = QStringLiteral("55");
  // Has to be fatal: if the key were not taken as a percentage there would be nothing to forget,
  // and the checks on the cancelled answer would pass without proving anything.
  ASSERT_EQ(r.Tecla(u'%', texto), Accion::Aceptar);
  const auto c = r.Cancelado();
  EXPECT_FALSE(c.Aceptada);
  EXPECT_EQ(c.Valor, Monto());
  EXPECT_FALSE(c.Porcentaje);
  EXPECT_FALSE(c.ModoT);
}

TEST(ReglasPedirMonto, LecturaDelCuadro) {
  ReglasPedirMonto r{QLocale(QLocale::Spanish, QLocale::Venezuela)};
  // An empty box is a zero amount, not a failed reading; Leer answers false only for text it
  // cannot take.
  EXPECT_EQ(r.Leer(QString()), Monto());
  EXPECT_EQ(r.Leer(QStringLiteral("1.234,56")), M("1234.56"));
  EXPECT_FALSE(r.Leer(QStringLiteral("1,234")));  // three decimals
  EXPECT_FALSE(r.Leer(QStringLiteral("1x")));
  // Whole numbers without a sign: the same reader now refuses both "-3" and "4,5".
  r.FormatoCampo(false, false, false);
  EXPECT_EQ(r.Leer(QStringLiteral("42")), M("42"));
  EXPECT_FALSE(r.Leer(QStringLiteral("-3")));
  EXPECT_FALSE(r.Leer(QStringLiteral("4,5")));
  r.FormatoCampo(false, true, false);
  EXPECT_EQ(r.Leer(QStringLiteral("-3")), M("-3"));
}

// The box proposes an amount in its own decimals and takes back what it
// proposed; a typed amount with more decimals, or no amount, is told why.
TEST(ReglasPedirMonto, LoPropuestoSeAceptaYLosDecimalesDeMasSeExplican) {
  ReglasPedirMonto r{QLocale(QLocale::Spanish, QLocale::Venezuela)};
  // What the box proposes has at most two decimals and rounds a tie to the even digit: 28.665
  // gives 28,66 while 28.675 gives 28,68. It adds no thousands separator and pads no zeros, so
  // 1234.5 is shown as 1234,5.
  const struct {
    const char* valor;
    const char* texto;
  } propuestas[] = {{"28.6667", "28,67"}, {"28.665", "28,66"}, {"28.675", "28,68"}, {"-3.3333", "-3,33"},
                    {"1234.5", "1234,5"}, {"0", "0"}};
  for (const auto& p : propuestas) {
    const QString t = r.Texto(M(p.valor));
    EXPECT_EQ(t, QString::fromUtf8(p.texto)) << p.valor;
    EXPECT_TRUE(r.Aceptado(t).Aceptada) << p.valor;
    EXPECT_TRUE(r.Motivo(t).isEmpty()) << p.valor;
  }
  // The full value behind the proposal 28,67 is refused when typed: extra decimals are explained
  // to the user, never rounded silently.
  EXPECT_EQ(r.Motivo(QStringLiteral("28,6667")), ReglasPedirMonto::TextoDemasiadosDecimales());
  EXPECT_EQ(ReglasPedirMonto::TextoDemasiadosDecimales(), QString::fromUtf8("El monto no puede tener más de 2 decimales."));
  EXPECT_FALSE(r.Aceptado(QStringLiteral("28,6667")).Aceptada);
  EXPECT_EQ(r.Motivo(QStringLiteral("1x")), ReglasPedirMonto::TextoMontoInvalido());
  r.FormatoCampo(false, false, false);
  // The reason depends on the format: with whole numbers, "4,5" is told as an invalid number and
  // not as an invalid amount.
  EXPECT_EQ(r.Motivo(QStringLiteral("4,5")), ReglasPedirMonto::TextoNumeroInvalido());
  EXPECT_TRUE(r.Motivo(QStringLiteral("4")).isEmpty());
}

}  // namespace

// A desktop whose own locale writes 2.5 still reads the program's 2,5: the
// prompt follows the program's regional settings, not the process's.
TEST(ReglasPedirMontoRegional, LeeConLaConfiguracionRegionalDelPrograma) {
  const QLocale antes = QLocale();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  // Built while the process default is US English and the program's setting is Venezuelan Spanish.
  // Both are put back before the readings below, so a failed check leaves no changed locale to the
  // tests that follow.
  const ReglasPedirMonto r;
  QLocale::setDefault(antes);
  RegionalVelmora::restablecer();
  EXPECT_EQ(r.Leer(QStringLiteral("2,5")), M("2.5"));
  EXPECT_EQ(r.Leer(QStringLiteral("1.234,56")), M("1234.56"));
}
