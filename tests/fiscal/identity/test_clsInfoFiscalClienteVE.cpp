// The Venezuelan tax id: what a typed RIF or cédula is taken as, its check
// digit (every letter, and the remainders that wrap to 0), its two forms,
// and how the tax-id controls of a window are filled from it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "archivos/FileTool.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "fichas/ui/ListaSeleccionLista.h"
#include "identity/SitioSENIAT.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

struct Reconocimiento {
  const char* tecleado;
  const char* normalizado;  // what the caller's variable holds afterwards
  bool rif;
  bool cedula;
  bool codigoValido;        // valid and no stray character typed
  const char* codigo;       // ValorCodigo
  const char* reportes;     // ValorParaReportes
  int personeria;
  int tipoContribuyente;
};

TEST(IdentidadVenezuela, ReconoceLoTecleado) {
  const Reconocimiento casos[] = {
      // Check digit per letter.
      {"J123456784", "J123456784", true, false, true, "J123456784", "J12345678-4", 1, 1},
      {"V123456781", "V123456781", true, false, true, "V123456781", "V12345678-1", 0, 1},
      {"E876543217", "E876543217", true, false, true, "E876543217", "E87654321-7", 0, 1},
      {"P112233445", "P112233445", true, false, true, "P112233445", "P11223344-5", 0, 1},
      {"G200000015", "G200000015", true, false, true, "G200000015", "G20000001-5", 1, 1},
      // Remainder 1 (r = 10) and remainder 0 (r = 11) both give check digit 0.
      {"V100000080", "V100000080", true, false, true, "V100000080", "V10000008-0", 0, 1},
      {"J100000090", "J100000090", true, false, true, "J100000090", "J10000009-0", 1, 1},
      // 10 and 11 are not digits: a RIF that would need them is not one.
      {"V100000081", "V100000081", false, true, true, "V10000008", "V10000008", 0, 0},
      // Dashes, blanks and lower case as people type them.
      {"  j-12345678-4 ", "J123456784", true, false, true, "J123456784", "J12345678-4", 1, 1},
      // A wrong check digit leaves a cédula of the first nine characters.
      {"J123456780", "J123456780", false, true, true, "J12345678", "J12345678", 1, 0},
      // Cédula forms: no letter means V; short numbers are padded, long ones
      // keep their last eight digits.
      {"1234567", "1234567", false, true, true, "V01234567", "V01234567", 0, 0},
      {"123456789", "123456789", false, true, true, "V23456789", "V23456789", 0, 0},
      {"V12345678", "V12345678", false, true, true, "V12345678", "V12345678", 0, 0},
      {"e-8765432", "E8765432", false, true, true, "E08765432", "E08765432", 0, 0},
      // Ten digits without a letter: a RIF of V from the last nine, when the
      // digit fits.
      {"1123456781", "1123456781", true, false, true, "V123456781", "V12345678-1", 0, 1},
      // Stray characters: dropped and flagged, the id is still read.
      {"V12.345.678", "V12345678", false, true, false, "V12345678", "V12345678", 0, 0},
      {"V12X456", "V12456", false, true, false, "V00012456", "V00012456", 0, 0},
      // A letter other than the five is a stray character, not a kind.
      {"C123456784", "123456784", false, true, false, "V23456784", "V23456784", 0, 0},
      // A letter further in is dropped without being flagged.
      {"V1234J5678", "V12345678", false, true, true, "V12345678", "V12345678", 0, 0},
      // Nothing to read.
      {"", "", false, false, false, "", "", 0, 0},
      {"   ", "", false, false, false, "", "", 0, 0},
      {"J", "J", false, false, false, "", "", 1, 0},
      {"-", "", false, false, false, "", "", 0, 0},
  };
  for (const Reconocimiento& k : casos) {
    SCOPED_TRACE(k.tecleado);
    clsInfoFiscalClienteVE ve;
    QString valor = QString::fromUtf8(k.tecleado);
    ve.ReconocerRif(valor);
    EXPECT_EQ(valor, QString::fromUtf8(k.normalizado));
    EXPECT_EQ(ve.EsRIF(), k.rif);
    EXPECT_EQ(ve.EsCedula(), k.cedula);
    EXPECT_EQ(ve.EsValido(), k.rif || k.cedula);
    EXPECT_EQ(ve.EsCodigoValido(), k.codigoValido);
    EXPECT_EQ(ve.ValorCodigo(), QString::fromUtf8(k.codigo));
    EXPECT_EQ(ve.ValorParaReportes(), QString::fromUtf8(k.reportes));
    EXPECT_EQ(ve.Personeria(), k.personeria);
    EXPECT_EQ(ve.TipoClienteContribuyente(), k.tipoContribuyente);
  }
}

TEST(IdentidadVenezuela, DigitoVerificador) {
  EXPECT_EQ(clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("J12345678")), QLatin1Char('4'));
  EXPECT_EQ(clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("V10000008")), QLatin1Char('0'));
  EXPECT_EQ(clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("J10000009")), QLatin1Char('0'));
  // Not a letter and eight digits: no digit at all.
  EXPECT_TRUE(clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("J1234567")).isNull());
  EXPECT_TRUE(clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("C12345678")).isNull());
  EXPECT_TRUE(clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("J1234X678")).isNull());
}

// A recognition replaces everything the previous one left.
TEST(IdentidadVenezuela, UnSegundoReconocimientoBorraElPrimero) {
  clsInfoFiscalClienteVE ve;
  ve.ReconocerRif(QStringLiteral("J123456784"));
  ASSERT_TRUE(ve.EsRIF());
  ASSERT_EQ(ve.Personeria(), 1);

  ve.ReconocerRif(QStringLiteral("xx"));
  EXPECT_FALSE(ve.EsRIF());
  EXPECT_FALSE(ve.EsCedula());
  EXPECT_FALSE(ve.EsValido());
  EXPECT_EQ(ve.Personeria(), 0);
  EXPECT_EQ(ve.TipoClienteContribuyente(), 0);
  EXPECT_TRUE(ve.ValorCodigo().isEmpty());
  EXPECT_TRUE(ve.ValorParaReportes().isEmpty());

  // A stray character flagged once does not stay flagged.
  ve.ReconocerRif(QStringLiteral("V12.345.678"));
  ASSERT_FALSE(ve.EsCodigoValido());
  ve.ReconocerRif(QStringLiteral("V12345678"));
  EXPECT_TRUE(ve.EsCodigoValido());
}

// Through the contract, a text that must stay as typed is passed as a
// constant and is not touched.
TEST(IdentidadVenezuela, UnTextoConstanteNoSeNormaliza) {
  clsInfoFiscalClienteVE ve;
  IInfoFiscalCliente& i = ve;
  const QString tecleado = QStringLiteral(" j-12345678-4");
  i.ReconocerRif(tecleado);
  EXPECT_EQ(tecleado, QStringLiteral(" j-12345678-4"));
  EXPECT_EQ(i.ValorCodigo(), QStringLiteral("J123456784"));
  QString variable = tecleado;
  i.ReconocerRif(variable);
  EXPECT_EQ(variable, QStringLiteral("J123456784"));
}

TEST(IdentidadVenezuela, UnaInstanciaNuevaNoTieneNada) {
  clsInfoFiscalClienteVE ve;
  EXPECT_FALSE(ve.EsValido());
  EXPECT_FALSE(ve.EsCodigoValido());
  EXPECT_TRUE(ve.ValorCodigo().isEmpty());
  EXPECT_TRUE(ve.NombreRazonSocialObtenidoInternet().isEmpty());
  EXPECT_FALSE(ve.EsAgenteDeRetencionObtenidoInternet());
  EXPECT_TRUE(ve.PorcentajeRetencionObtenidoInternet().esCero());
  EXPECT_EQ(ve.Personeria(), 0);
  EXPECT_EQ(ve.TipoClienteContribuyente(), 0);
}

// Without a valid id the look-up asks nobody: no captcha window, no message.
TEST(IdentidadVenezuela, LaConsultaDeUnIdInvalidoNoSale) {
  clsInfoFiscalClienteVE ve;
  ve.ReconocerRif(QStringLiteral("abc"));
  EXPECT_FALSE(ve.ObtenerInfoInternet());
  EXPECT_TRUE(ve.NombreRazonSocialObtenidoInternet().isEmpty());
}

// The captcha cannot be had (nothing listens where the setting points): the
// user is told, under the product's name, and nothing is kept.
TEST(IdentidadVenezuela, SinCaptchaSeAvisaYNoHayResultado) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                                   QString(), SitioSENIAT::kValorRegistro,
                                                   QStringLiteral("http://127.0.0.1:1"), eCadena));
  clsInfoFiscalClienteVE ve;
  ve.ReconocerRif(QStringLiteral("J123456784"));
  EXPECT_FALSE(ve.ObtenerInfoInternet());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se pudo resolver el captcha requerido por el sitio web del SENIAT"));
  EXPECT_EQ(mensajes.ultima().titulo, FileTool::kProductoPredeterminado);
  EXPECT_TRUE(ve.NombreRazonSocialObtenidoInternet().isEmpty());
  EXPECT_FALSE(ve.EsAgenteDeRetencionObtenidoInternet());
  EXPECT_TRUE(ve.PorcentajeRetencionObtenidoInternet().esCero());
  // The recognised id is untouched by a failed look-up.
  EXPECT_EQ(ve.ValorCodigo(), QStringLiteral("J123456784"));
}

TEST(IdentidadVenezuela, NombreDelEnteTributario) {
  clsInfoFiscalClienteVE ve;
  EXPECT_EQ(ve.NombreEnteTributario(), QStringLiteral("SENIAT"));
  EXPECT_EQ(ve.NombreEnteTributario(true, false), QStringLiteral("el SENIAT"));
  EXPECT_EQ(ve.NombreEnteTributario(false, true), QStringLiteral("del SENIAT"));
  // The article wins over the contraction.
  EXPECT_EQ(ve.NombreEnteTributario(true, true), QStringLiteral("el SENIAT"));
  EXPECT_EQ(ve.EtiquetaIdentificacionFiscal(), QStringLiteral("RIF:"));
}

// The trio of a window: the person list, the taxpayer list and the box.
class LlenarRifVenezuela : public ::testing::Test {
 protected:
  void SetUp() override {
    tipo.addItems({QStringLiteral("No Contribuyente"), QStringLiteral("Contribuyente"), QStringLiteral("Exportador"),
                   QStringLiteral("Exento")});
    personeria.addItems({QStringLiteral("P. Natural"), QStringLiteral("P. Jurídica")});
  }
  QLineEdit caja;
  QComboBox tipo;
  QListWidget personeria;
  clsInfoFiscalClienteVE ve;
};

TEST_F(LlenarRifVenezuela, LlenaLosTresControles) {
  struct Caso {
    const char* codigo;
    const char* caja;
    int tipo;
    int personeria;
  };
  const Caso casos[] = {
      {" j-12345678-4", "J12345678-4", 1, 1},
      {"J123456780", "J12345678", 0, 1},
      {"1234567", "V01234567", 0, 0},
      {"G200000015", "G20000001-5", 1, 1},
      // Invalid, or valid with a stray character: everything back to 0 and
      // the box emptied.
      {"V12.345.678", "", 0, 0},
      {"zz", "", 0, 0},
  };
  CajaTextoLinea c(caja);
  ListaSeleccionCombo t(tipo);
  ListaSeleccionLista p(personeria);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.codigo);
    // Start from the opposite of what is expected, so each setting shows.
    tipo.setCurrentIndex(k.tipo == 1 ? 3 : 1);
    personeria.setCurrentRow(k.personeria == 1 ? 0 : 1);
    caja.setText(QStringLiteral("antes"));
    const QString codigo = QString::fromUtf8(k.codigo);
    ve.LlenarRif(c, codigo, &t, &p);
    EXPECT_EQ(codigo, QString::fromUtf8(k.codigo));
    EXPECT_EQ(caja.text(), QString::fromUtf8(k.caja));
    EXPECT_EQ(tipo.currentIndex(), k.tipo);
    EXPECT_EQ(personeria.currentRow(), k.personeria);
  }
}

TEST_F(LlenarRifVenezuela, SinListasSoloLaCaja) {
  CajaTextoLinea c(caja);
  ve.LlenarRif(c, QStringLiteral("J123456784"));
  EXPECT_EQ(caja.text(), QStringLiteral("J12345678-4"));
  ve.LlenarRif(c, QStringLiteral("nada"));
  EXPECT_TRUE(caja.text().isEmpty());
}

// A list without the position (an empty list) is skipped; the rest is still
// filled.
TEST_F(LlenarRifVenezuela, UnaListaSinLaPosicionNoDetieneElResto) {
  QComboBox vacia;
  ListaSeleccionCombo t(vacia);
  ListaSeleccionLista p(personeria);
  CajaTextoLinea c(caja);
  ve.LlenarRif(c, QStringLiteral("J123456784"), &t, &p);
  EXPECT_EQ(vacia.currentIndex(), -1);
  EXPECT_EQ(personeria.currentRow(), 1);
  EXPECT_EQ(caja.text(), QStringLiteral("J12345678-4"));
}

}  // namespace
