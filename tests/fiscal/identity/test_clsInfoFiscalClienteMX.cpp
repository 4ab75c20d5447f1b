// The Mexican RFC: a person's and a company's, the check character (its
// remainders 0 and 1, "Ñ" and "&" among the letters, the registry's generic
// RFCs), the short form left by a wrong or missing character, and accents.
#include <gtest/gtest.h>

#include "identity/clsInfoFiscalClienteMX.h"

namespace {

struct Reconocimiento {
  const char* tecleado;
  const char* normalizado;
  bool rfc;
  bool corto;
  bool codigoValido;
  const char* codigo;
  int personeria;
};

TEST(IdentidadMexicana, ReconoceLoTecleado) {
  const Reconocimiento casos[] = {
      {"gode-561231-gr8", "GODE561231GR8", true, false, true, "GODE561231GR8", 0},
      {"ABC010101AB1", "ABC010101AB1", true, false, true, "ABC010101AB1", 1},
      // Remainder 1 makes an "A".
      {"GODE561231AEA", "GODE561231AEA", true, false, true, "GODE561231AEA", 0},
      // A wrong check character leaves the short form.
      {"GODE561231GR9", "GODE561231GR9", false, true, true, "GODE561231GR", 0},
      {"GODE561231", "GODE561231", false, true, true, "GODE561231", 0},
      {"ABC010101", "ABC010101", false, true, true, "ABC010101", 1},
      // Too short a base is nothing.
      {"GODE56123", "GODE56123", false, false, false, "", 0},
      {"ABC01010", "ABC01010", false, false, false, "", 1},
      // The generic RFCs of the public at large and of foreigners.
      {"XAXX010101000", "XAXX010101000", true, false, true, "XAXX010101000", 0},
      {"XEXX010101000", "XEXX010101000", true, false, true, "XEXX010101000", 0},
      // "Ñ" and "&" are letters of the alphabet: they count in the check
      // (38 and 24) and make a company's three letters.
      {"PEÑA800101AB8", "PEÑA800101AB8", true, false, true, "PEÑA800101AB8", 0},
      {"peña800101ab8", "PEÑA800101AB8", true, false, true, "PEÑA800101AB8", 0},
      {"M&S010101AB6", "M&S010101AB6", true, false, true, "M&S010101AB6", 1},
      {"ÑAB010101AB5", "ÑAB010101AB5", true, false, true, "ÑAB010101AB5", 1},
      // Accented vowels stand for plain ones.
      {"GÓDE561231GR8", "GODE561231GR8", true, false, true, "GODE561231GR8", 0},
      {"gódé561231gr8", "GODE561231GR8", true, false, true, "GODE561231GR8", 0},
      // Other characters are dropped and flagged.
      {"GODE 561231 GR8", "GODE561231GR8", true, false, false, "GODE561231GR8", 0},
      {"GODE.561231", "GODE561231", false, true, false, "GODE561231", 0},
      {"", "", false, false, false, "", 0},
  };
  for (const Reconocimiento& k : casos) {
    SCOPED_TRACE(k.tecleado);
    clsInfoFiscalClienteMX m;
    QString valor = QString::fromUtf8(k.tecleado);
    m.ReconocerRif(valor);
    EXPECT_EQ(valor, QString::fromUtf8(k.normalizado));
    EXPECT_EQ(m.EsRIF(), k.rfc);
    EXPECT_EQ(m.EsCedula(), k.corto);
    EXPECT_EQ(m.EsValido(), k.rfc || k.corto);
    EXPECT_EQ(m.EsCodigoValido(), k.codigoValido);
    EXPECT_EQ(m.ValorCodigo(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(m.ValorParaReportes(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(m.Personeria(), k.personeria);
    EXPECT_EQ(m.TipoClienteContribuyente(), k.rfc ? 1 : 0);
  }
}

TEST(IdentidadMexicana, CaracterVerificador) {
  EXPECT_EQ(clsInfoFiscalClienteMX::CaracterVerificador(QStringLiteral("GODE561231GR")), QLatin1Char('8'));
  EXPECT_EQ(clsInfoFiscalClienteMX::CaracterVerificador(QStringLiteral("ABC010101AB")), QLatin1Char('1'));
  // The generic RFC of the public computes 4: it is complete only because
  // the registry says so.
  EXPECT_EQ(clsInfoFiscalClienteMX::CaracterVerificador(QStringLiteral("XAXX01010100")), QLatin1Char('4'));
  EXPECT_EQ(clsInfoFiscalClienteMX::CaracterVerificador(QStringLiteral("XEXX01010100")), QLatin1Char('0'));
  // Neither a company's nor a person's length.
  EXPECT_TRUE(clsInfoFiscalClienteMX::CaracterVerificador(QStringLiteral("GODE561231")).isNull());
}

TEST(IdentidadMexicana, SinConsultaYSusTextos) {
  clsInfoFiscalClienteMX m;
  m.ReconocerRif(QStringLiteral("GODE561231GR8"));
  EXPECT_FALSE(m.RIFConsultablePorInternet());
  EXPECT_FALSE(m.ObtenerInfoInternet());
  EXPECT_EQ(m.ValorCodigo(), QStringLiteral("GODE561231GR8"));
  EXPECT_EQ(m.NombreEnteTributario(true, true), QStringLiteral("el SAT"));
  EXPECT_EQ(m.NombreEnteTributario(false, true), QStringLiteral("del SAT"));
  EXPECT_EQ(m.SiglasPredeterminadasISLR(), QStringLiteral("I.S.R."));
  EXPECT_EQ(m.TituloPersonaJuridica(), QStringLiteral("Persona Moral"));
  EXPECT_EQ(m.TituloDocumentoNE(), QStringLiteral("Nota de Remisión"));
}

}  // namespace
