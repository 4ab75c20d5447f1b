// The Panamanian id: how the dashed parts fill from the right, when a
// province moves to its place, a RUC against a cédula, and the joined form.
#include <gtest/gtest.h>

#include "identity/clsInfoFiscalClientePA.h"

namespace {

struct Reconocimiento {
  const char* tecleado;
  const char* normalizado;
  bool ruc;
  bool cedula;
  bool codigoValido;
  const char* codigo;
  int personeria;
};

TEST(IdentidadPanamena, ReconoceLoTecleado) {
  const Reconocimiento casos[] = {
      {"8-123-456", "8-123-456", false, true, true, "8-123-456", 0},
      {"08-123-456", "08-123-456", false, true, true, "8-123-456", 0},
      {"pe-123-456", "PE-123-456", false, true, true, "PE-123-456", 0},
      {"8-NT-1-12345", "8-NT-1-12345", false, true, true, "8-NT-1-12345", 0},
      // Only 1 to 13 are provinces; any other number is a roll: a RUC.
      {"13-123-456", "13-123-456", false, true, true, "13-123-456", 0},
      {"14-123-456", "14-123-456", true, false, true, "14-123-456", 1},
      {"0-123-456", "0-123-456", true, false, true, "0-123-456", 1},
      {"155596713-2-2015", "155596713-2-2015", true, false, true, "155596713-2-2015", 1},
      {"99999999999-1-2", "99999999999-1-2", true, false, true, "99999999999-1-2", 1},
      // Two pieces: folio and entry of a cédula.
      {"12345-6", "12345-6", false, true, true, "12345-6", 0},
      // An exponent is no number: 1E5 is a letter code.
      {"1E5-123-456", "1E5-123-456", false, true, true, "1E5-123-456", 0},
      {"8-123-4E5", "8-123-4E5", false, false, false, "", 0},
      // Not valid: no form at all.
      {"8 123 456", "8123456", false, false, false, "", 0},
      {"8-123-456-", "8-123-456-", false, false, false, "", 0},
      {"ABC", "ABC", false, false, false, "", 0},
      {"", "", false, false, false, "", 0},
      // A stray character is dropped and flagged.
      {"8-123-456.", "8-123-456", false, true, false, "8-123-456", 0},
  };
  for (const Reconocimiento& k : casos) {
    SCOPED_TRACE(k.tecleado);
    clsInfoFiscalClientePA p;
    QString valor = QString::fromUtf8(k.tecleado);
    p.ReconocerRif(valor);
    EXPECT_EQ(valor, QString::fromUtf8(k.normalizado));
    EXPECT_EQ(p.EsRIF(), k.ruc);
    EXPECT_EQ(p.EsCedula(), k.cedula);
    EXPECT_EQ(p.EsCodigoValido(), k.codigoValido);
    EXPECT_EQ(p.ValorCodigo(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(p.ValorParaReportes(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(p.Personeria(), k.personeria);
    EXPECT_EQ(p.TipoClienteContribuyente(), k.ruc ? 1 : 0);
  }
}

// A cédula after a RUC is a person again: nothing of the company stays.
TEST(IdentidadPanamena, UnaCedulaTrasUnRUCEsPersonaNatural) {
  clsInfoFiscalClientePA p;
  p.ReconocerRif(QStringLiteral("14-123-456"));
  ASSERT_EQ(p.Personeria(), 1);
  p.ReconocerRif(QStringLiteral("PE-123-456"));
  EXPECT_EQ(p.Personeria(), 0);
  p.ReconocerRif(QStringLiteral("12345-6"));
  EXPECT_EQ(p.Personeria(), 0);
}

TEST(IdentidadPanamena, PartesParaLaConsulta) {
  clsInfoFiscalClientePA p;
  EXPECT_TRUE(p.ValorCodigo().isEmpty());
  p.ReconocerRif(QStringLiteral("8-NT-1-12345"));
  EXPECT_EQ(p.Parte(1), QStringLiteral("8"));
  EXPECT_EQ(p.Parte(2), QStringLiteral("NT"));
  EXPECT_EQ(p.Parte(3), QStringLiteral("1"));
  EXPECT_EQ(p.Parte(4), QStringLiteral("12345"));
}

TEST(IdentidadPanamena, Textos) {
  clsInfoFiscalClientePA p;
  EXPECT_EQ(p.NombreEnteTributario(true, true), QStringLiteral("la DGI"));
  EXPECT_EQ(p.NombreEnteTributario(false, true), QStringLiteral("de la DGI"));
  EXPECT_EQ(p.SiglasPredeterminadasIVA(), QStringLiteral("ITBMS"));
  EXPECT_EQ(p.SiglasPredeterminadasISLR(), QStringLiteral("I.S.R."));
  EXPECT_EQ(p.EtiquetaIdentificacionFiscal(), QStringLiteral("RUC:"));
}

}  // namespace
