/*
 * Checks the text helpers of the Epson driver: fitting and cleaning texts for a field, turning
 * digits into amounts, and walking through a delimited text. The TextoEpson functions are tested
 * as plain input and output tables. CaminanteCampos keeps a position between calls: a call with a
 * text starts a walk, and calls with an empty QString continue it, so the order of the calls
 * matters in its tests.
 */
#include <gtest/gtest.h>

#include <QString>

#include "drivers/epson/CaminanteCampos.h"
#include "drivers/epson/TextoEpson.h"

namespace {
// Long texts lose their right end and short ones get blanks on the right. A width of zero or less
// gives an empty text.
TEST(TextoEpson, AjustarAncho) {
  struct {
    const char* texto;
    int ancho;
    const char* esperado;
  } casos[] = {{"ABCDE", 3, "ABC"}, {"ABCDE", 7, "ABCDE  "}, {"ABCDE", 5, "ABCDE"},
               {"", 2, "  "},       {"ABC", 0, ""},          {"ABC", -1, ""}};
  for (const auto& c : casos)
    EXPECT_EQ(TextoEpson::AjustarAncho(QString::fromUtf8(c.texto), c.ancho), QString::fromUtf8(c.esperado))
        << c.texto << " " << c.ancho;
}

// The width is applied before the trimming: the first six characters of "Añejo Güero" end in a
// blank, which then goes, leaving five. The result is not padded back. With soloDerecha the blanks
// on the left stay.
TEST(TextoEpson, LimpiarTexto) {
  struct {
    const char* valor;
    int ancho;
    bool soloDerecha;
    const char* esperado;
  } casos[] = {
      {"Añejo Güero", 6, false, "Anejo"},  // the sixth character, a blank, is trimmed
      {"      ", 4, false, ""},
      {"  Ab  ", 6, true, "  Ab"},
      {"  Ab  ", 6, false, "Ab"},
      {"ñÑáéíóúÁÉÍÓÚüÜ", 14, false, "nNaeiouAEIOUuU"},
      {"Crème €5", 8, false, "Cr.me .5"},  // outside our table: a dot
      {"A\r\nB", 4, false, "AB"},
      {"12345678901234567890123", 0, false, "12345678901234567890"},  // 0 means 20
  };
  for (const auto& c : casos) {
    const QString r = TextoEpson::LimpiarTexto(QString::fromUtf8(c.valor), c.ancho, c.soloDerecha);
    EXPECT_EQ(r, QString::fromUtf8(c.esperado)) << c.valor;
    for (QChar ch : r) EXPECT_LT(ch.unicode(), 128) << c.valor;
  }
}

TEST(TextoEpson, BytesSiempreAscii) {
  EXPECT_EQ(TextoEpson::Bytes(QStringLiteral("Pingüino Ñandú ©")), QByteArray("Pinguino Nandu ."));
}

// The last two digits are the decimals and no point is accepted: 1234 is 12.34, or 123400
// ten-thousandths. At least one digit must stand before the decimals, so 5 and 12 are refused
// while 100 is 1.00. Twenty nines are refused too, being too large.
TEST(TextoEpson, ConvertirMonto) {
  struct {
    const char* texto;
    bool ok;
    qint64 diezmilesimas;
  } casos[] = {
      {"-1234", true, -123400}, {"1234", true, 123400}, {" 0000150 ", true, 15000}, {"100", true, 10000},
      {"5", false, 0},          {"12", false, 0},       {"", false, 0},           {"12a4", false, 0},
      {"-", false, 0},          {"12.34", false, 0},    {"99999999999999999999", false, 0},
  };
  for (const auto& c : casos) {
    // Starts from a non-zero amount so that the rows that fail prove the output is reset to zero
    // and not left as it was.
    Monto m(7);
    EXPECT_EQ(TextoEpson::ConvertirMonto(QString::fromLatin1(c.texto), 2, m), c.ok) << c.texto;
    EXPECT_EQ(m.diezmilesimas(), c.diezmilesimas) << c.texto;
  }
}

TEST(CaminanteCampos, RecorreSaltandoSeparadoresSeguidos) {
  const QString delim = QString(QChar(3)) + QChar(28);
  CaminanteCampos c;
  EXPECT_EQ(c.SiguienteCampo(QStringLiteral("A") + QChar(28) + QChar(28) + QStringLiteral("B") + QChar(3), delim),
            QStringLiteral("A"));
  EXPECT_EQ(c.SiguienteCampo(QString(), delim), QStringLiteral("B"));
  EXPECT_EQ(c.SiguienteCampo(QString(), delim), QString());
  // Asking again after the end keeps giving an empty text; the walk does not start over.
  EXPECT_EQ(c.SiguienteCampo(QString(), delim), QString());
}

TEST(CaminanteCampos, BordesDelRecorrido) {
  const QString fs(QChar(28));
  CaminanteCampos c;
  // Delimiters at the start are skipped, so no empty field is reported before X. Y is left unread
  // on purpose for the next step.
  EXPECT_EQ(c.SiguienteCampo(fs + fs + QStringLiteral("X") + fs + QStringLiteral("Y"), fs), QStringLiteral("X"));
  // A new text forgets the walk in progress.
  EXPECT_EQ(c.SiguienteCampo(QStringLiteral("P,Q"), QStringLiteral(",")), QStringLiteral("P"));
  EXPECT_EQ(c.SiguienteCampo(QString(), QStringLiteral(",")), QStringLiteral("Q"));
  EXPECT_EQ(c.SiguienteCampo(QString(), QStringLiteral(",")), QString());
  // No delimiters: the whole rest.
  EXPECT_EQ(c.SiguienteCampo(QStringLiteral("a,b"), QString()), QStringLiteral("a,b"));
  // Two walkers keep their own places.
  CaminanteCampos d, e;
  EXPECT_EQ(d.SiguienteCampo(QStringLiteral("1;2"), QStringLiteral(";")), QStringLiteral("1"));
  EXPECT_EQ(e.SiguienteCampo(QStringLiteral("x;y"), QStringLiteral(";")), QStringLiteral("x"));
  // The walk of d goes on with 2 although e began its own in between, which would fail if the
  // position were shared.
  EXPECT_EQ(d.SiguienteCampo(QString(), QStringLiteral(";")), QStringLiteral("2"));
}
}  // namespace
