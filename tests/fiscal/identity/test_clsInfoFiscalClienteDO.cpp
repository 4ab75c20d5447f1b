// The Dominican tax id: the RNC's weighted check digit (every remainder),
// the cédula's Luhn digit, the forms, and what a look-up may claim.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionLista.h"
#include "identity/clsInfoFiscalClienteDO.h"

namespace {

struct Reconocimiento {
  const char* tecleado;
  const char* normalizado;
  bool rnc;
  bool cedula;
  bool codigoValido;
  const char* codigo;  // ValorCodigo, also ValorParaReportes
  int personeria;
};

TEST(IdentidadDominicana, ReconoceLoTecleado) {
  const Reconocimiento casos[] = {
      {"1-01-12345-1", "101123451", true, false, true, "101123451", 1},
      {"  101123451 ", "101123451", true, false, true, "101123451", 1},
      // Remainder 0 gives 2 (10000100 sums 11), remainder 1 gives 1
      // (10001000 sums 12), any other r gives 11 - r.
      {"100001002", "100001002", true, false, true, "100001002", 1},
      {"100010001", "100010001", true, false, true, "100010001", 1},
      {"100001000", "100001000", false, false, false, "", 0},
      // The first digit tells the person: 1 and 4 are companies.
      {"400000064", "400000064", true, false, true, "400000064", 1},
      {"500000009", "500000009", true, false, true, "500000009", 0},
      // A nine-digit id with a wrong digit is no RNC, and never a cédula.
      {"101123452", "101123452", false, false, false, "", 0},
      {"001-1234567-3", "00112345673", false, true, true, "001-1234567-3", 0},
      {"001-1234567-4", "00112345674", false, false, false, "", 0},
      // Stray characters are dropped and flagged.
      {"101.12345.1", "101123451", true, false, false, "101123451", 1},
      {"", "", false, false, false, "", 0},
      {"12345", "12345", false, false, false, "", 0},
  };
  for (const Reconocimiento& k : casos) {
    SCOPED_TRACE(k.tecleado);
    clsInfoFiscalClienteDO d;
    QString valor = QString::fromUtf8(k.tecleado);
    d.ReconocerRif(valor);
    EXPECT_EQ(valor, QString::fromUtf8(k.normalizado));
    EXPECT_EQ(d.EsRIF(), k.rnc);
    EXPECT_EQ(d.EsCedula(), k.cedula);
    EXPECT_EQ(d.EsValido(), k.rnc || k.cedula);
    EXPECT_EQ(d.EsCodigoValido(), k.codigoValido);
    EXPECT_EQ(d.ValorCodigo(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(d.ValorParaReportes(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(d.Personeria(), k.personeria);
    // An RNC and a cédula are both registered taxpayers.
    EXPECT_EQ(d.TipoClienteContribuyente(), k.rnc || k.cedula ? 1 : 0);
  }
}

TEST(IdentidadDominicana, DigitoDelRNC) {
  EXPECT_TRUE(clsInfoFiscalClienteDO::EsRNCValido(QStringLiteral("10112345"), QStringLiteral("1")));
  EXPECT_FALSE(clsInfoFiscalClienteDO::EsRNCValido(QStringLiteral("1011234"), QStringLiteral("1")));
  EXPECT_FALSE(clsInfoFiscalClienteDO::EsRNCValido(QStringLiteral("1011234X"), QStringLiteral("1")));
}

TEST(IdentidadDominicana, UnSegundoReconocimientoBorraElPrimero) {
  clsInfoFiscalClienteDO d;
  d.ReconocerRif(QStringLiteral("101123451"));
  ASSERT_EQ(d.Personeria(), 1);
  d.ReconocerRif(QStringLiteral("001-1234567-3"));
  EXPECT_FALSE(d.EsRIF());
  EXPECT_EQ(d.Personeria(), 0);
  d.ReconocerRif(QStringLiteral("x"));
  EXPECT_FALSE(d.EsValido());
  EXPECT_TRUE(d.ValorCodigo().isEmpty());
}

TEST(IdentidadDominicana, Textos) {
  clsInfoFiscalClienteDO d;
  EXPECT_EQ(d.NombreEnteTributario(), QStringLiteral("DGII"));
  EXPECT_EQ(d.NombreEnteTributario(true, true), QStringLiteral("la DGII"));
  EXPECT_EQ(d.NombreEnteTributario(false, true), QStringLiteral("de la DGII"));
  EXPECT_EQ(d.EtiquetaIdentificacionFiscal(), QStringLiteral("RNC:"));
  EXPECT_EQ(d.SiglasPredeterminadasIVA(), QStringLiteral("ITBIS"));
  EXPECT_EQ(d.SiglasPredeterminadasISLR(), QStringLiteral("I.S.R."));
  EXPECT_FALSE(d.UtilizaRetencionIVA());
  EXPECT_TRUE(d.RIFConsultablePorInternet());
}

TEST(IdentidadDominicana, LlenarRif) {
  QLineEdit caja;
  QListWidget tipo;
  QListWidget personeria;
  tipo.addItems({QStringLiteral("No Contribuyente"), QStringLiteral("Contribuyente")});
  personeria.addItems({QStringLiteral("P. Física"), QStringLiteral("P. Jurídica")});
  CajaTextoLinea c(caja);
  ListaSeleccionLista t(tipo);
  ListaSeleccionLista p(personeria);
  clsInfoFiscalClienteDO d;
  d.LlenarRif(c, QStringLiteral("00112345673"), &t, &p);
  EXPECT_EQ(caja.text(), QStringLiteral("001-1234567-3"));
  EXPECT_EQ(tipo.currentRow(), 1);
  EXPECT_EQ(personeria.currentRow(), 0);
  d.LlenarRif(c, QStringLiteral("101.12345.1"), &t, &p);
  EXPECT_TRUE(caja.text().isEmpty());
  EXPECT_EQ(tipo.currentRow(), 0);
}

}  // namespace
