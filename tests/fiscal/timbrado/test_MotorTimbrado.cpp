// The stamping engine against stand-in providers on loopback over TLS: what
// it sends, when it goes on to the next provider and when it must not, the
// issuer's certificate, and cancelling.
#include <gtest/gtest.h>

#include <QSslConfiguration>

#include "CSDDePrueba.h"
#include "PACDePrueba.h"
#include "cfdi/CapturaTimbre.h"
#include "cfdi/MotorTimbrado.h"

namespace {
using namespace cfdi_prueba;

// Gives each test two fresh providers, uno_ and dos_, and an engine built by Motor. The TLS
// certificate and the CSD are made once for the suite, because creating RSA keys is slow. The
// engine is not told about the test certificate; trust comes from the process-wide default SSL
// configuration.
class MotorTimbradoPrueba : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cert_ = new CertificadoDePrueba(CertificadoDePrueba::Crear());
    csd_ = new CSDDePrueba(CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), QStringLiteral("AAA010101AAA"), QStringLiteral("12345678a")));
  }
  static void TearDownTestSuite() {
    delete cert_;
    delete csd_;
  }
  void SetUp() override {
    original_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = original_;
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
    uno_ = std::make_unique<PACDePrueba>(*cert_);
    dos_ = std::make_unique<PACDePrueba>(*cert_);
  }
  // The default configuration outlives the test, so the added certificate must be taken out again.
  void TearDown() override { QSslConfiguration::setDefaultConfiguration(original_); }

  // Provider 1 at `primero`, provider 2 at the second stand-in, 3 nowhere.
  std::unique_ptr<MotorTimbrado> Motor(const QUrl& primero, const QUrl& primeroCancelar = {}) {
    auto c = *CatalogoProveedoresTimbrado::Leer(CatalogoDePrueba());
    // With no cancellation address given, cancellations go to the stamping address. Numbers follow
    // the catalogue's order, and provider 3 keeps its catalogue address.
    c.Redirigir(1, primero, primeroCancelar.isEmpty() ? primero : primeroCancelar);
    c.Redirigir(2, dos_->Timbrado(), dos_->Cancelacion());
    return std::make_unique<MotorTimbrado>(c, 1500);
  }

  // Owned by the suite: made in SetUpTestSuite and deleted in TearDownTestSuite, so tests must not
  // replace or delete them.
  static CertificadoDePrueba* cert_;
  static CSDDePrueba* csd_;
  QSslConfiguration original_;
  std::unique_ptr<PACDePrueba> uno_;
  std::unique_ptr<PACDePrueba> dos_;
};
CertificadoDePrueba* MotorTimbradoPrueba::cert_ = nullptr;
CSDDePrueba* MotorTimbradoPrueba::csd_ = nullptr;

TEST_F(MotorTimbradoPrueba, TimbraYEnviaLasCredencialesEscapadas) {
  auto m = Motor(uno_->Timbrado());
  // The credentials hold characters that XML reserves. Parsing the request back and finding the
  // same text proves they were escaped; a raw "<" or "&" would break the envelope.
  ASSERT_TRUE(m->AgregarPAC(1, QStringLiteral("usu&rio"), QStringLiteral("c<l>a\"ve&"), {}, {}));
  QByteArray timbrado;
  ASSERT_EQ(m->Timbrar(Emitido(), QStringLiteral("125"), timbrado), ResultadoLlamadaTimbrado::Aceptado)
      << m->UltimaRespuesta().toStdString();
  ASSERT_TRUE(CapturaTimbre::TieneTimbre(timbrado));
  EXPECT_TRUE(m->CadenaOriginal().startsWith(QStringLiteral("||1.0|")));
  ASSERT_EQ(uno_->servidor.peticiones().size(), 1);
  const auto& p = uno_->servidor.peticiones()[0];
  EXPECT_EQ(p.metodo, "POST");
  // The quotes are part of the SOAPAction value, and the header is looked up in lower case.
  EXPECT_EQ(p.encabezados.value("soapaction"), "\"urn:velmora:cfdi:timbrado:1#Timbrar\"");
  EXPECT_EQ(CampoSOAP(p.cuerpo, QStringLiteral("usuario")), QStringLiteral("usu&rio"));
  EXPECT_EQ(CampoSOAP(p.cuerpo, QStringLiteral("clave")), QStringLiteral("c<l>a\"ve&"));
  EXPECT_EQ(CampoSOAP(p.cuerpo, QStringLiteral("referencia")), QStringLiteral("125"));
  // The CFDI must arrive byte for byte, since any reformatting would change the document that was
  // signed.
  EXPECT_EQ(QByteArray::fromBase64(CampoSOAP(p.cuerpo, QStringLiteral("cfdi")).toLatin1()), Emitido());
  // The password travels only in the body, never in what is logged.
  EXPECT_FALSE(m->UltimaRespuesta().contains(QStringLiteral("c<l>a")));
}

// Providers are asked in the order they were added, and the next one only
// when the one before could not be reached.
TEST_F(MotorTimbradoPrueba, SiguienteProveedorSoloCuandoUnoNoSeAlcanza) {
  struct Caso {
    const char* nombre;
    bool cerrado;          // provider 1 listens nowhere
    PACDePrueba::Modo modo;  // what provider 1 answers
    ResultadoLlamadaTimbrado esperado;
    // Stamping requests the second provider must have received by the end.
    qint32 pedidosDos;
  };
  // Only the closed port moves on to provider 2. A provider that falls silent after taking the
  // request may already have stamped the document, so asking another could stamp it twice. A
  // rejection and an internal fault are both answers, and end the search as Rechazado.
  const Caso casos[] = {
      {"inalcanzable", true, PACDePrueba::Modo::Timbrar, ResultadoLlamadaTimbrado::Aceptado, 1},
      {"rechaza", false, PACDePrueba::Modo::Rechazar, ResultadoLlamadaTimbrado::Rechazado, 0},
      {"falla interna", false, PACDePrueba::Modo::Error500, ResultadoLlamadaTimbrado::Rechazado, 0},
      {"calla tras la peticion", false, PACDePrueba::Modo::Mudo, ResultadoLlamadaTimbrado::SinRespuesta, 0},
      {"timbra", false, PACDePrueba::Modo::Timbrar, ResultadoLlamadaTimbrado::Aceptado, 0},
  };
  for (const Caso& c : casos) {
    // New servers for each case, because recorded requests and stored stamps pile up in the object
    // and would spoil the counts.
    uno_ = std::make_unique<PACDePrueba>(*cert_);
    dos_ = std::make_unique<PACDePrueba>(*cert_);
    uno_->modo = c.modo;
    auto m = Motor(c.cerrado ? DireccionCerrada() : uno_->Timbrado());
    m->AgregarPAC(1, QStringLiteral("u"), QStringLiteral("c"), {}, {});
    // The catalogue has provider 2 ask for rfcCliente, hence the third credential.
    m->AgregarPAC(2, QStringLiteral("u2"), QStringLiteral("c2"), QStringLiteral("AAA010101AAA"), {});
    QByteArray timbrado;
    EXPECT_EQ(m->Timbrar(Emitido(), QStringLiteral("7"), timbrado), c.esperado) << c.nombre;
    EXPECT_EQ(dos_->Pedidos("timbrado"), c.pedidosDos) << c.nombre;
    // The output carries a stamp exactly when the result is Aceptado.
    EXPECT_EQ(c.esperado == ResultadoLlamadaTimbrado::Aceptado, CapturaTimbre::TieneTimbre(timbrado)) << c.nombre;
  }
}

TEST_F(MotorTimbradoPrueba, UnCertificadoNoConfiableEsUnProveedorInalcanzable) {
  // Drops the trust that SetUp added, before the engine is made. The handshake then fails before
  // any HTTP request is sent, which is why the result is Inalcanzable and the server has recorded
  // nothing.
  QSslConfiguration::setDefaultConfiguration(original_);
  auto m = Motor(uno_->Timbrado());
  m->AgregarPAC(1, QStringLiteral("u"), QStringLiteral("c"), {}, {});
  QByteArray timbrado;
  EXPECT_EQ(m->Timbrar(Emitido(), QStringLiteral("7"), timbrado), ResultadoLlamadaTimbrado::Inalcanzable);
  EXPECT_TRUE(uno_->servidor.peticiones().isEmpty());
}

TEST_F(MotorTimbradoPrueba, SinProveedoresNoSeTimbraNiSeCancela) {
  auto m = Motor(uno_->Timbrado());
  EXPECT_FALSE(m->AgregarPAC(9, QStringLiteral("u"), QStringLiteral("c"), {}, {}));  // not in the catalogue
  QByteArray salida;
  EXPECT_EQ(m->Timbrar(Emitido(), QStringLiteral("7"), salida), ResultadoLlamadaTimbrado::SinProveedor);
  // A valid CSD is registered first, so that the lack of a provider is what stops the
  // cancellation.
  ASSERT_TRUE(m->RegistrarCSD(csd_->cer, csd_->key, csd_->clave));
  m->AgregarUUIDCancelar(QStringLiteral("U"));
  EXPECT_EQ(m->CancelarUUIDs(QStringLiteral("AAA010101AAA"), salida), ResultadoLlamadaTimbrado::SinProveedor);
}

TEST_F(MotorTimbradoPrueba, ElCSDAbreSoloConSuClaveYSuCertificado) {
  auto m = Motor(uno_->Timbrado());
  // Same RFC and same password but a key of its own, so only comparing the key with the
  // certificate can tell the two apart.
  const CSDDePrueba otro = CSDDePrueba::Crear(CSDDePrueba::llaveRSA(), QStringLiteral("AAA010101AAA"), QStringLiteral("12345678a"));
  EXPECT_FALSE(m->RegistrarCSD(csd_->cer, csd_->key, QStringLiteral("otra")));
  EXPECT_FALSE(m->RegistrarCSD(csd_->cer, csd_->key, QString()));
  EXPECT_FALSE(m->RegistrarCSD(csd_->cer, otro.key, otro.clave));  // another issuer's key
  EXPECT_FALSE(m->RegistrarCSD("0", csd_->key, csd_->clave));
  // Comes last on the same engine, so the refused attempts must not get in the way of a good one.
  EXPECT_TRUE(m->RegistrarCSD(csd_->cer, csd_->key, csd_->clave));
}

TEST_F(MotorTimbradoPrueba, CancelaFirmandoConElCSDYLeeCadaFolio) {
  auto m = Motor(uno_->Timbrado(), uno_->Cancelacion());
  m->AgregarPAC(1, QStringLiteral("u"), QStringLiteral("c"), {}, {});
  QByteArray acuse;
  // Without a certificate nothing is sent.
  m->AgregarUUIDCancelar(QStringLiteral("{abc}"));
  // The UUID stays on the list after this refusal: the later call sends it without its being added
  // again.
  EXPECT_EQ(m->CancelarUUIDs(QStringLiteral("AAA010101AAA"), acuse), ResultadoLlamadaTimbrado::Rechazado);
  EXPECT_TRUE(uno_->servidor.peticiones().isEmpty());

  ASSERT_TRUE(m->RegistrarCSD(csd_->cer, csd_->key, csd_->clave));
  // A status of 202 with cancelado false shows that Aceptado speaks for the call as a whole, while
  // each folio has its own outcome.
  uno_->estadoCancelacion = 202;
  uno_->cancelado = false;
  ASSERT_EQ(m->CancelarUUIDs(QStringLiteral("AAA010101AAA"), acuse), ResultadoLlamadaTimbrado::Aceptado)
      << m->UltimaRespuesta().toStdString();
  EXPECT_EQ(acuse, uno_->acuse);
  // Folios count from 1, in the order they were added; a number past the end gives a code of 0
  // instead of failing.
  const ResultadoCancelacionFolio f = m->ResultadoCancelacion(1);
  EXPECT_FALSE(f.cancelado);
  EXPECT_EQ(f.codigoEstado, 202);
  EXPECT_EQ(m->ResultadoCancelacion(2).codigoEstado, 0);

  const auto& p = uno_->servidor.peticiones().last();
  EXPECT_EQ(p.ruta, "cancelacion");
  // "{abc}" goes out as "ABC", without braces and in upper case, and the signature is made over
  // that form.
  EXPECT_EQ(CamposSOAP(p.cuerpo, QStringLiteral("uuid")), QStringList{QStringLiteral("ABC")});
  const QByteArray firma = QByteArray::fromBase64(CampoSOAP(p.cuerpo, QStringLiteral("firma")).toLatin1());
  // The signed text is the RFC and the UUID joined by "|", checked with the public key of the
  // registered certificate.
  EXPECT_TRUE(CSDDePrueba::Verifica(csd_->cer, "AAA010101AAA|ABC", firma.toBase64()));
  EXPECT_EQ(QByteArray::fromBase64(CampoSOAP(p.cuerpo, QStringLiteral("certificado")).toLatin1()), csd_->cer);
  // The key never leaves the program.
  EXPECT_FALSE(p.cuerpo.contains(csd_->key.toBase64().left(40)));
}

TEST(CatalogoProveedoresTimbrado, ElArchivoInstaladoSeLeeYSoloAdmiteHTTPS) {
  const auto instalado = CatalogoProveedoresTimbrado::Instalado();
  ASSERT_GT(instalado.Numero(), 0);
  // Provider numbers run from 1 to Numero(); 0 and Numero() + 1 give a null pointer.
  for (qint32 i = 1; i <= instalado.Numero(); ++i) {
    const auto* p = instalado.PorNumero(i);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->timbrado.scheme(), QStringLiteral("https"));
  }
  EXPECT_FALSE(instalado.PorNumero(0));
  EXPECT_FALSE(instalado.PorNumero(instalado.Numero() + 1));
  // One plain http address is enough for the whole catalogue to be refused, not just that
  // provider; unfinished JSON is refused the same way.
  QByteArray http = CatalogoDePrueba();
  http.replace("https://uno.example/t", "http://uno.example/t");
  EXPECT_FALSE(CatalogoProveedoresTimbrado::Leer(http));
  EXPECT_FALSE(CatalogoProveedoresTimbrado::Leer("{"));
}

}  // namespace
