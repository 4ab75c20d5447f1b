// Rules of amount, number, e-mail and code boxes, without widgets.
#include <gtest/gtest.h>

#include "campos/AjustesCampos.h"
#include "campos/ReglasCampos.h"
#include "entorno/RegionalVelmora.h"

#include <ostream>

// GoogleTest finds this overload through argument-dependent lookup, so it must stay in the global
// namespace beside QString. Moved into the unnamed namespace below, it would no longer be picked
// up for failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// Limits in the tables are written with a point as decimal sign whatever locale is set: "1234.5"
// is the amount shown elsewhere as 1.234,50. The call to value() assumes a readable literal.
Monto M(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante)).value(); }

// The regional setting outlives a single test, so it is put back after each one. Without that,
// later tests would inherit the Venezuelan comma for decimals and point for thousands.
class ReglasVE : public ::testing::Test {
 protected:
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela)); }
  void TearDown() override { RegionalVelmora::restablecer(); }
};
}  // namespace

TEST_F(ReglasVE, AmountKeyFilter) {
  // The expected result is the key to let through, possibly a different one from the key typed; 0
  // means the key is swallowed. The last field tells whether the key counts as a change to the
  // text, which Enter does not although it passes.
  struct Caso { int tecla; const char* texto; const char* seleccion; int resultado; bool modificado; };
  const Caso casos[] = {
      {'.', "12", "", ',', true},       // a typed point becomes the locale's separator
      {',', "12", "", ',', true},
      {'.', "12,5", "", 0, false},      // second decimal separator
      {',', "12,5", "", 0, false},
      {',', "12,5", "12,5", 0, false},  // refused even over a selection holding it
      {'-', "", "", '-', true},
      {'-', "125", "", 0, false},       // caret at the end
      {'-', "125", "125", '-', true},   // whole text selected
      {'-', "125", "25", 0, false},
      {'-', "-125", "-125", 0, false},  // second "-"
      {'7', "12", "", '7', true}, {ReglasCampos::kRetroceso, "12", "", ReglasCampos::kRetroceso, true},
      {ReglasCampos::kEnter, "12", "", ReglasCampos::kEnter, false},
      {'a', "12", "", 0, false}, {'+', "", "", 0, false}, {' ', "", "", 0, false}};
  for (const auto& c : casos) {
    bool mod = false;
    // The filter gets the text and the selected part but no caret position. That is why "-" passes
    // only on an empty box or with the whole text selected: with "125" and "25" selected it is
    // refused, since the sign would land after the 1.
    EXPECT_EQ(ReglasCampos::teclaMoneda(c.tecla, QString::fromLatin1(c.texto), QString::fromLatin1(c.seleccion),
                                        QStringLiteral(","), mod),
              c.resultado)
        << char(c.tecla) << " on " << c.texto;
    EXPECT_EQ(mod, c.modificado) << char(c.tecla) << " on " << c.texto;
  }
  bool mod = false;
  // With a point as separator the comma is refused, not translated. Only the point is turned into
  // the locale's separator.
  EXPECT_EQ(ReglasCampos::teclaMoneda(',', QStringLiteral("1"), QString(), QStringLiteral("."), mod), 0);
  EXPECT_EQ(ReglasCampos::teclaMoneda('.', QStringLiteral("1"), QString(), QStringLiteral("."), mod), '.');
}

TEST_F(ReglasVE, NumberKeyFilter) {
  // Whole numbers only, so both point and comma are swallowed. The fourth field says whether the
  // box takes negatives; without it "-" is refused even in an empty box.
  struct Caso { int tecla; const char* texto; const char* sel; bool negativos; int resultado; };
  const Caso casos[] = {
      {'5', "", "", true, '5'}, {'-', "", "", true, '-'}, {'-', "", "", false, 0}, {'-', "3", "3", true, '-'},
      {'-', "3", "", true, 0}, {'-', "-3", "-3", true, 0}, {'.', "3", "", true, 0}, {',', "3", "", true, 0},
      {ReglasCampos::kEnter, "3", "", true, ReglasCampos::kEnter}, {ReglasCampos::kRetroceso, "3", "", false, 8},
      {'x', "", "", true, 0}};
  for (const auto& c : casos) {
    // The flag is passed because the call needs it; this table checks the resulting key alone.
    bool mod = false;
    EXPECT_EQ(ReglasCampos::teclaNumero(c.tecla, QString::fromLatin1(c.texto), QString::fromLatin1(c.sel),
                                        c.negativos, mod),
              c.resultado)
        << char(c.tecla) << " on " << c.texto;
  }
}

TEST_F(ReglasVE, EnteringAndLeavingAnAmountBox) {
  // The second argument is the thousands separator to drop. Entering strips formatting for
  // editing: "1.234,50" loses its point and its closing zero and becomes "1234,5".
  EXPECT_EQ(ReglasCampos::textoAlEntrar(QStringLiteral("1.234,50"), QStringLiteral(".")), QStringLiteral("1234,5"));
  // A zero loses its sign as well as its decimals, so the user never starts editing from "-0".
  EXPECT_EQ(ReglasCampos::textoAlEntrar(QStringLiteral("-0,00"), QStringLiteral(".")), QStringLiteral("0"));
  EXPECT_EQ(ReglasCampos::textoAlEntrar(QStringLiteral("1.000.000,"), QStringLiteral(".")), QStringLiteral("1000000"));
  // Unreadable or empty text gives no value at all, which a caller must tell apart from an empty
  // string.
  EXPECT_FALSE(ReglasCampos::textoAlEntrar(QStringLiteral("abc"), QStringLiteral(".")).has_value());
  EXPECT_FALSE(ReglasCampos::textoAlEntrar(QString(), QStringLiteral(".")).has_value());
  // Leaving is the way back: the mask, written with "," for thousands and "." for decimals, comes
  // out in the locale's own separators.
  EXPECT_EQ(ReglasCampos::textoAlSalir(QStringLiteral("1234,5"), QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
  // The mask for 0 decimals still ends in its point, so 7 is shown with a trailing comma. Entering
  // accepts such a text, as "1.000.000," above shows.
  EXPECT_EQ(ReglasCampos::textoAlSalir(QStringLiteral("7"), ReglasCampos::mascaraMoneda(0)), QStringLiteral("7,"));
  EXPECT_FALSE(ReglasCampos::textoAlSalir(QStringLiteral("x1"), QStringLiteral("#,##0.00")).has_value());
  EXPECT_EQ(ReglasCampos::mascaraMoneda(3), QStringLiteral("#,##0.000"));
  EXPECT_EQ(ReglasCampos::mascaraMoneda(2), QStringLiteral("#,##0.00"));
  EXPECT_EQ(ReglasCampos::mascaraMoneda(0), QStringLiteral("#,##0."));
}

TEST_F(ReglasVE, AmountLimitsLowerExclusiveUpperInclusive) {
  // Each limit has its own switch, and a limit switched off is ignored: "-5" passes although its
  // lower limit reads 0.
  struct Caso { const char* texto; bool usarLI; const char* li; bool usarLS; const char* ls; bool cancela; const char* mensaje; };
  const Caso casos[] = {
      {"", false, "0", false, "0", true, "Debe introducir un monto válido, sin dejar la casilla en blanco."},
      {"abc", false, "0", false, "0", true, "Debe introducir un monto válido, sin dejar la casilla en blanco."},
      {"0", true, "0", false, "0", true, "Monto debe ser mayor que 0,00"},
      {"0,01", true, "0", false, "0", false, ""},
      {"100", false, "0", true, "100", false, ""},
      {"100,01", false, "0", true, "100", true, "Monto debe ser menor o igual a 100,00"},
      {"1.500", true, "1000", true, "1234.5", true, "Monto debe ser menor o igual a 1.234,50"},
      {"-5", false, "0", false, "0", false, ""}};
  for (const auto& c : casos) {
    // Amounts are read in the locale, so "1.500" is fifteen hundred: above 1000, yet over 1234.5
    // and refused. The mask formats the limit quoted in the message, hence "1.234,50".
    const auto r = ReglasCampos::validarMonto(QString::fromUtf8(c.texto), c.usarLI, M(c.li), c.usarLS, M(c.ls),
                                              QStringLiteral("#,##0.00"));
    EXPECT_EQ(r.cancelar, c.cancela) << c.texto;
    EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje)) << c.texto;
  }
}

TEST_F(ReglasVE, NumberLimitsCorrectInsteadOfRefusing) {
  // An invalid QVariant means no limit on that side. A null replacement means the box keeps its
  // text; otherwise the beep accompanies the corrected value.
  struct Caso { const char* texto; QVariant li; QVariant ls; bool cancela; bool pitido; const char* nuevo; };
  const Caso casos[] = {
      {"0", 1, QVariant(), false, true, "1"},
      {"5", 1, 10, false, false, nullptr},
      {"11", 1, 10, false, true, "10"},
      {"2,5", QVariant(), QVariant(), false, false, nullptr},  // reads as 2 (half to even)
      {"3,5", 4, QVariant(), false, false, nullptr},           // reads as 4, not below 4
      {"2,5", 3, QVariant(), false, true, "3"},
      {"", 1, 10, true, false, nullptr},
      {"x", 1, 10, true, false, nullptr},
      {"99999999999", QVariant(), QVariant(), true, false, nullptr},  // beyond 32 bits
      {"5", 10, 3, false, true, "3"},                                 // crossed limits: the upper one last
      {"-7", QStringLiteral("-5"), QVariant(), false, true, "-5"}};
  for (const auto& c : casos) {
    // Limits are compared after rounding: "2,5" becomes 2 and is raised to a lower limit of 3,
    // while "3,5" becomes 4 and meets a limit of 4. A limit may also arrive as text, like "-5".
    const auto r = ReglasCampos::validarNumero(QString::fromLatin1(c.texto), c.li, c.ls);
    EXPECT_EQ(r.cancelar, c.cancela) << c.texto;
    EXPECT_EQ(r.pitido, c.pitido) << c.texto;
    EXPECT_EQ(r.texto.has_value(), c.nuevo != nullptr) << c.texto;
    // EXPECT does not stop the test, so both sides are checked before the optional is
    // dereferenced.
    if (c.nuevo && r.texto) {
      EXPECT_EQ(*r.texto, QString::fromLatin1(c.nuevo)) << c.texto;
    }
    if (c.cancela) {
      EXPECT_EQ(r.mensaje, QStringLiteral("Debe introducir un número válido, sin dejar la casilla en blanco."));
    }
  }
}

TEST(ReglasCampos, EmailCleaning) {
  struct Caso { const char* texto; bool cancela; const char* limpio; };
  // The check asks for something on both sides of an "@", no more: no dot is needed and a second
  // "@" passes. The prefix goes first, so "mailto:@x.com" is refused for its empty user part. An
  // empty box is accepted and gets no replacement text.
  const Caso casos[] = {
      {"", false, nullptr}, {"MAILTO:Juan@Ejemplo.COM", false, "juan@ejemplo.com"},
      {"mailto:a@b", false, "a@b"}, {"a@b", false, "a@b"}, {"@ab.com", true, nullptr},
      {"ab", true, nullptr}, {"a@", true, nullptr}, {"sinarroba.com", true, nullptr},
      {"mailto:@x.com", true, nullptr}, {"x@y@z", false, "x@y@z"}};
  for (const auto& c : casos) {
    const auto r = ReglasCampos::validarEmail(QString::fromLatin1(c.texto));
    EXPECT_EQ(r.cancelar, c.cancela) << c.texto;
    // ASSERT is needed here because the next step dereferences the optional on the table's word
    // alone.
    ASSERT_EQ(r.texto.has_value(), c.limpio != nullptr) << c.texto;
    if (c.limpio) {
      EXPECT_EQ(*r.texto, QString::fromLatin1(c.limpio));
    }
    if (c.cancela) {
      EXPECT_EQ(r.mensaje, QStringLiteral("Debe escribir una dirección e-mail válida (usuario@dominio.com)"));
    }
  }
}

TEST(ReglasCampos, CodeNormalisationCutsAfterReplacingBlanksAndBeforeUpperCasing) {
  struct Caso { const char* codigo; int longitud; const char* esperado; };
  // Outer blanks are trimmed, not turned into "_". With length 4, "ab cd" becomes "ab_cd", then
  // "ab_c", then "AB_C". A "_" left at the cut stays, a length of 0 empties the code and -1 leaves
  // it uncut. The "ß" stays one character, so upper casing cannot push a code past its length.
  // Tabs are neither trimmed nor replaced.
  const Caso casos[] = {
      {"  ab cd  ", 12, "AB_CD"}, {"  ab cd  ", 4, "AB_C"}, {"abc def ghi jkl", 12, "ABC_DEF_GHI_"},
      {"a  b", 12, "A__B"}, {"   ", 12, ""}, {"código ñ", 20, "CÓDIGO_Ñ"}, {"x", 0, ""}, {"abc", -1, "ABC"},
      {"straße", 6, "STRAßE"}, {"\tab", 12, "\tAB"}};
  for (const auto& c : casos) {
    QString codigo = QString::fromUtf8(c.codigo);
    ReglasCampos::AcomodarCodigo_STD_String(codigo, c.longitud);
    EXPECT_EQ(codigo, QString::fromUtf8(c.esperado)) << c.codigo << " @" << c.longitud;
  }
  QString porDefecto = QStringLiteral("abcdefghijklmnop");
  // Without a length the cut falls at 12: sixteen letters go in, twelve come out.
  ReglasCampos::AcomodarCodigo_STD_String(porDefecto);
  EXPECT_EQ(porDefecto, QStringLiteral("ABCDEFGHIJKL"));
}

TEST(AjustesCampos, SeparatorsAreReadBackFromAFormattedAmount) {
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  AjustesCampos a = AjustesCampos::regionales();
  EXPECT_EQ(a.sSepDecimal, QStringLiteral(","));
  EXPECT_EQ(a.sSepMillar, QStringLiteral("."));
  EXPECT_EQ(a.sDefaultMascaraMoneda, QStringLiteral("#,##0.00"));
  RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
  a = AjustesCampos::regionales();
  EXPECT_EQ(a.sSepDecimal, QStringLiteral("."));
  EXPECT_EQ(a.sSepMillar, QStringLiteral(","));
  QLocale sinGrupo(QLocale::Spanish, QLocale::Venezuela);
  // With grouping off, a formatted amount holds no thousands separator, so the setting must come
  // back empty and not as the point Venezuela would otherwise give.
  sinGrupo.setNumberOptions(QLocale::OmitGroupSeparator);
  RegionalVelmora::establecer(sinGrupo);
  a = AjustesCampos::regionales();
  EXPECT_EQ(a.sSepDecimal, QStringLiteral(","));
  EXPECT_TRUE(a.sSepMillar.isEmpty());
  // This test has no fixture to undo its changes, so it must restore the regional setting itself.
  RegionalVelmora::restablecer();
}
