// Recognising GS1 numbers in scanned texts, their 14-digit form, their UPC
// or EAN form and the shorter forms a code is also stored under.
#include <gtest/gtest.h>

#include "codigos/clsGTIN.h"

namespace {

// One row of the recognition table. The test feeds texto to a fresh recogniser and compares the
// other fields, so a rejected text carries valido false and an empty salida, upcean and tipo.
struct CasoGTIN {
  const char* texto;
  bool valido;
  const char* salida;  // 14-digit form
  const char* upcean;  // "" when none
  const char* tipo;
};

class GTINCasos : public ::testing::TestWithParam<CasoGTIN> {};

TEST_P(GTINCasos, ReconoceYDaSusFormas) {
  const CasoGTIN& c = GetParam();
  // A new object for each row, so the empty outputs expected after a rejected text are not left
  // over from another row.
  clsGTIN g;
  EXPECT_EQ(g.Reconocer(QString::fromUtf8(c.texto)), c.valido) << c.texto;
  EXPECT_EQ(g.CodigoSalida(), QString::fromLatin1(c.salida));
  // The content is the 14-digit form without its check digit: 04006381333931 gives 0400638133393.
  // For a rejected text both sides are empty.
  EXPECT_EQ(g.CodigoContenido(), QString::fromLatin1(c.salida).left(13));
  // Marker values that no code or type can equal. They show below that a call returning false
  // leaves both arguments as they were.
  QString codigo = QStringLiteral("x"), tipo = QStringLiteral("y");
  const bool hay = g.ObtenerCodigoUPCEAN(codigo, tipo);
  EXPECT_EQ(hay, *c.upcean != 0) << c.texto;
  if (hay) {
    EXPECT_EQ(codigo, QString::fromLatin1(c.upcean));
    EXPECT_EQ(tipo, QString::fromLatin1(c.tipo));
  } else {
    EXPECT_EQ(codigo, QStringLiteral("x"));
    EXPECT_EQ(tipo, QStringLiteral("y"));
  }
}

// Leading zeros of the 14-digit form decide the kind: two or more give a 12-digit UPC, one gives a
// 13-digit EAN, and 10012345678902, which has none, gives neither. Outer spaces, dots and commas
// are dropped, but a space between digits, a sign or a letter rejects the text.
INSTANTIATE_TEST_SUITE_P(
    Tabla, GTINCasos,
    ::testing::Values(
        CasoGTIN{"4006381333931", true, "04006381333931", "4006381333931", "EAN"},
        CasoGTIN{"036000291452", true, "00036000291452", "036000291452", "UPC"},
        CasoGTIN{"96385074", true, "00000096385074", "000096385074", "UPC"},
        CasoGTIN{"10012345678902", true, "10012345678902", "", ""},
        CasoGTIN{"04006381333931", true, "04006381333931", "4006381333931", "EAN"},
        // A body whose weighted sum is a multiple of ten needs 0.
        CasoGTIN{"00000000", true, "00000000000000", "000000000000", "UPC"},
        CasoGTIN{" 4.006.381,333931 ", true, "04006381333931", "4006381333931", "EAN"},
        CasoGTIN{"4006381333932", false, "", "", ""},
        CasoGTIN{"1234567", false, "", "", ""},
        CasoGTIN{"123456789", false, "", "", ""},
        CasoGTIN{"12345678901", false, "", "", ""},
        CasoGTIN{"123456789012345", false, "", "", ""},
        CasoGTIN{"400638133393A", false, "", "", ""},
        CasoGTIN{"-4006381333931", false, "", "", ""},
        CasoGTIN{"400638 1333931", false, "", "", ""},
        CasoGTIN{"", false, "", "", ""}));

TEST(GTIN, UnFalloBorraLaSalidaDeUnExitoAnterior) {
  clsGTIN g;
  ASSERT_TRUE(g.Reconocer(QStringLiteral("4006381333931")));
  // Only the check digit differs from the line above: the body 400638133393 needs 1, not 0.
  EXPECT_FALSE(g.Reconocer(QStringLiteral("4006381333930")));
  EXPECT_TRUE(g.CodigoSalida().isEmpty());
  EXPECT_TRUE(g.CodigoContenido().isEmpty());
  QString c, t;
  EXPECT_FALSE(g.ObtenerCodigoUPCEAN(c, t));
}

TEST(GTIN, ElNumeroDeUnTicketEsElCuerpoDe13Digitos) {
  // A sale number padded to 12 digits plus its check digit.
  const QString cuerpo = QStringLiteral("000000001234");
  // The weighted sum for 1234 is 4×3 + 3 + 2×3 + 1 = 22, so the check digit is 8 and the ticket
  // reads 0000000012348.
  const QString ticket = cuerpo + QString::number(clsGTIN::DigitoVerificador(cuerpo));
  clsGTIN g;
  ASSERT_TRUE(g.Reconocer(ticket));
  EXPECT_EQ(g.CodigoContenido(), QStringLiteral("0000000001234"));
}

struct CasoVariantes {
  const char* codigo;
  std::vector<const char*> variantes;
};

class VariantesCasos : public ::testing::TestWithParam<CasoVariantes> {};

// Zeros come off one at a time and every step is listed, longest first. 00963850 stops at 0963850,
// which still starts with 0 but has only seven digits left.
TEST_P(VariantesCasos, QuitanCerosMientrasQuedanMasDeSiete) {
  QStringList esperado;
  for (const char* v : GetParam().variantes) esperado << QString::fromLatin1(v);
  EXPECT_EQ(clsGTIN::VariantesCeros(QString::fromLatin1(GetParam().codigo)), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, VariantesCasos,
    ::testing::Values(CasoVariantes{"00012345678905", {"0012345678905", "012345678905", "12345678905"}},
                      CasoVariantes{"04006381333931", {"4006381333931"}},
                      CasoVariantes{"00963850", {"0963850"}},
                      CasoVariantes{"96385074", {}},
                      CasoVariantes{"0000000", {}}));

TEST(GTIN, FormasAlternasDeUnEscaneo) {
  // An EAN-13 is also looked for in its 14-digit form; the text itself is
  // not repeated.
  EXPECT_EQ(clsGTIN::FormasAlternas(QStringLiteral("4006381333931")), QStringList{QStringLiteral("04006381333931")});
  // The 12-digit scan gives its 14- and 13-digit forms, skips itself, and ends with the 11 digits
  // left without the zero.
  EXPECT_EQ(clsGTIN::FormasAlternas(QStringLiteral("036000291452")),
            (QStringList{QStringLiteral("00036000291452"), QStringLiteral("0036000291452"),
                         QStringLiteral("36000291452")}));
  // A text that is not a number has no alternate forms, rather than returning itself.
  EXPECT_TRUE(clsGTIN::FormasAlternas(QStringLiteral("ITEM01")).isEmpty());
}

}  // namespace
