// The IMEI check against the public registry, on a loopback HTTPS
// stand-in of the registry: the query's encoding, the verdicts read from
// its pages, the stolen-phone event only on a stated verdict, the right
// asked on every way in, and the registry's certificate checked.
#include <gtest/gtest.h>

#include <QSslConfiguration>
#include <QUrlQuery>
#include <memory>
#include <vector>

#include "CaptchaGuionado.h"
#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "ServicioPrestado.h"
#include "ServidorHTTPDePrueba.h"
#include "ServiciosSeguridad.h"
#include "imei/ConsultaIMEI.h"
#include "imei/DireccionRegistroIMEI.h"
#include "SeguridadGuionada.h"

namespace {

using Estado = ConsultaIMEI::Estado;

// Fifteen digits that satisfy the Luhn rule IMEIs use: the sum is 70, a multiple of ten. The
// expected query strings below spell the number out, so changing it here means changing them too.
const QString kIMEI = QStringLiteral("356938035643809");

// Builds a results page with the verdict and the operator in consecutive centred cells. LeerPagina
// joins the two, so "Equipo reportado por robo/hurto" with the default operator is expected back
// as "Equipo reportado por robo/hurto. Operador: Claro."
QByteArray PaginaVeredicto(const QByteArray& veredicto, const QByteArray& operador = "Claro") {
  return "<html><table><tr><td>IMEI</td><!-- fila --><td align=\"center\">" + veredicto +
         "</td><td align=\"center\">" + operador + "</td></tr></table></html>";
}

// Each test gets its own HTTPS server, scripted captcha and scripted security, while one
// certificate serves the whole suite. The server's certificate is trusted only because SetUp adds
// it to Qt's default TLS configuration, which is process-wide and therefore has to be put back
// afterwards.
class PruebaConsultaIMEI : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cert_ = std::make_unique<CertificadoDePrueba>(CertificadoDePrueba::Crear()); }
  static void TearDownTestSuite() { cert_.reset(); }

  void SetUp() override {
    // Saved before the certificate is added: TearDown restores this copy, and the
    // untrusted-certificate test needs it to be without the addition.
    original_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = original_;
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
    // Only pointers to fixture members are lent, so TearDown must withdraw them before those
    // members are destroyed.
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    PrestarServicio<ServiciosCaptcha>(&captcha);
    captcha.texto = QStringLiteral("ab12");
    // Built here rather than as a plain member because it needs the suite's certificate and key. A
    // new server per test also means the request list starts empty, which the exact counts below
    // rely on.
    sitio = std::make_unique<ServidorHTTPDePrueba>(cert_->certificado, cert_->clave);
    sitio->responder("ConsultaPublicaIMEI/jcaptcha", 200, "GIF89a-captcha");
  }
  void TearDown() override {
    PrestarServicio<ServiciosCaptcha>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    QSslConfiguration::setDefaultConfiguration(original_);
  }

  // The port comes from the running server, so this works only after SetUp has created it.
  DireccionRegistroIMEI Direccion() const {
    return DireccionRegistroIMEI::Desde(QStringLiteral("https://127.0.0.1:%1").arg(sitio->puerto()));
  }
  // Sets the reply to the query itself, not to the captcha image. A later call replaces the
  // earlier reply, which lets one test go through several pages.
  void Pagina(const QByteArray& cuerpo, int estado = 200) {
    sitio->responder("ConsultaPublicaIMEI/Consulta", estado, cuerpo);
  }

  static std::unique_ptr<CertificadoDePrueba> cert_;
  QSslConfiguration original_;
  EntornoTemporal entorno;
  SeguridadGuionada seguridad;
  CaptchaGuionado captcha;
  std::unique_ptr<ServidorHTTPDePrueba> sitio;
};

std::unique_ptr<CertificadoDePrueba> PruebaConsultaIMEI::cert_;

}  // namespace

TEST(DireccionRegistroIMEI, ElEsquemaDiceSiVaCifrada) {
  struct Caso {
    const char* texto;
    bool valida;
    const char* servidor;
    int puerto;
    bool ssl;
  };
  // Without a scheme the address is taken as https on port 443; plain http gives 80, and a port in
  // the text wins over both. Outer blanks and the case of the scheme do not matter.
  const Caso casos[] = {
      {"https://registro.ejemplo.co", true, "registro.ejemplo.co", 443, true},
      {"registro.ejemplo.co", true, "registro.ejemplo.co", 443, true},
      {" HTTPS://registro.ejemplo.co:8443 ", true, "registro.ejemplo.co", 8443, true},
      {"http://registro.ejemplo.co", true, "registro.ejemplo.co", 80, false},
      {"http://127.0.0.1:8080", true, "127.0.0.1", 8080, false},
      {"ftp://registro.ejemplo.co", false, "", 443, true},
      {"", false, "", 443, true},
  };
  for (const Caso& c : casos) {
    const DireccionRegistroIMEI d = DireccionRegistroIMEI::Desde(QString::fromLatin1(c.texto));
    EXPECT_EQ(d.Valida(), c.valida) << c.texto;
    // For an invalid address only Valida() is checked; the remaining columns of those rows are
    // never compared.
    if (!c.valida) continue;
    EXPECT_EQ(d.servidor, QString::fromLatin1(c.servidor)) << c.texto;
    EXPECT_EQ(d.puerto, c.puerto) << c.texto;
    EXPECT_EQ(d.ssl, c.ssl) << c.texto;
  }
  // Unset, the registry is asked over TLS.
  EXPECT_TRUE(DireccionRegistroIMEI::Leer().ssl);
}

TEST(ConsultaIMEIRuta, LosValoresViajanCodificados) {
  struct Caso {
    const char* captcha;
    const char* codificado;
  };
  // Upper-casing comes before encoding: the two UTF-8 bytes C3 B1 are ñ, which becomes Ñ and
  // travels as %C3%91. Separators such as & and = must be escaped or they would split the value
  // into further parameters.
  const Caso casos[] = {
      {"ab12", "AB12"},      {"a b", "A%20B"},       {"x&y=z", "X%26Y%3DZ"}, {"1+1", "1%2B1"},
      {"a#b", "A%23B"},      {"50%", "50%25"},       {"a/b?c", "A%2FB%3FC"}, {"\xc3\xb1", "%C3%91"},
      {"a;b", "A%3BB"},
  };
  for (const Caso& c : casos) {
    const QString original = QString::fromUtf8(c.captcha);
    const QString ruta = ConsultaIMEI::RutaConsulta(kIMEI, original);
    EXPECT_EQ(ruta, QStringLiteral("ConsultaPublicaIMEI/Consulta?IMEI=356938035643809&j_captcha_response=") +
                        QString::fromLatin1(c.codificado))
        << c.captcha;
    // Whoever reads the query gets the typed text back, upper-cased.
    const QUrlQuery leida(ruta.section(u'?', 1));
    EXPECT_EQ(leida.queryItemValue(QStringLiteral("j_captcha_response"), QUrl::FullyDecoded), original.toUpper())
        << c.captcha;
    EXPECT_EQ(leida.queryItemValue(QStringLiteral("IMEI"), QUrl::FullyDecoded), kIMEI);
  }
}

TEST(ConsultaIMEIPagina, ElVeredictoSaleDeSusMarcas) {
  const QByteArray espacios(17, ' ');
  struct Caso {
    QByteArray pagina;
    Estado estado;
    const char* veredicto;
    bool positivo;
  };
  // Tags and outer blanks are stripped from both cells, and the operator is appended only when the
  // page has one. A verdict cell holding nothing but blanks counts as no answer.
  const Caso casos[] = {
      {PaginaVeredicto("El IMEI no se encuentra reportado", "  Movistar  "), Estado::Veredicto,
       "El IMEI no se encuentra reportado. Operador: Movistar.", true},
      {PaginaVeredicto("<b>Reportado por ROBO</b>", "<b>Tigo</b>"), Estado::Veredicto,
       "Reportado por ROBO. Operador: Tigo.", false},
      {"<table><td>x</td>" + espacios + "<td align=\"center\">Equipo con reporte de hurto</td></table>",
       Estado::Veredicto, "Equipo con reporte de hurto", true},
      {"<tr class=\"azlc\" height=\"30\"><td align=\"center\">Reportado por robo</td>", Estado::Veredicto,
       "Reportado por robo", false},
      // Tabs and line ends of the page do not hide a marker.
      {"<tr class=\"azlc\" height=\"30\">\r\n<td align=\"center\">\tSin reporte</td>", Estado::Veredicto,
       "Sin reporte", true},
      {"<p>El texto digitado es captcha incorrecto</p>", Estado::CaptchaIncorrecto, "", false},
      // A page that only mentions a theft states no verdict: nobody is
      // named a thief on it.
      {"<p>Consulte equipos reportados por robo o hurto</p>", Estado::SinRespuesta, "", false},
      {PaginaVeredicto("   "), Estado::SinRespuesta, "", false},
      {"", Estado::SinRespuesta, "", false},
  };
  for (const Caso& c : casos) {
    const ConsultaIMEI::Resultado r = ConsultaIMEI::LeerPagina(QString::fromUtf8(c.pagina));
    EXPECT_EQ(r.estado, c.estado) << c.pagina.constData();
    EXPECT_EQ(r.veredicto, QString::fromUtf8(c.veredicto)) << c.pagina.constData();
    EXPECT_EQ(r.positivo, c.positivo) << c.pagina.constData();
  }
}

TEST_F(PruebaConsultaIMEI, UnEquipoRobadoDejaSuEvento) {
  Pagina(PaginaVeredicto("Equipo reportado por robo/hurto"));
  ConsultaIMEI consulta(Direccion());
  const ConsultaIMEI::Resultado r = consulta.Consultar(kIMEI);
  EXPECT_EQ(r.estado, Estado::Veredicto);
  EXPECT_FALSE(r.positivo);
  EXPECT_EQ(r.veredicto, QStringLiteral("Equipo reportado por robo/hurto. Operador: Claro."));
  // Must stop the test on failure, since the next lines index the first event.
  ASSERT_EQ(seguridad.eventos.size(), 1u);
  EXPECT_EQ(seguridad.eventos[0].tipo, 49);
  EXPECT_EQ(seguridad.eventos[0].corto, QStringLiteral("IMEIV"));
  EXPECT_EQ(seguridad.eventos[0].descripcion, QStringLiteral("IMEI Verificado como robado: ") + kIMEI);

  // The captcha, then the query with the typed text upper-cased.
  ASSERT_EQ(sitio->peticiones().size(), 2);
  EXPECT_EQ(sitio->peticiones()[0].ruta, QByteArray("ConsultaPublicaIMEI/jcaptcha"));
  EXPECT_EQ(captcha.imagen, QByteArray("GIF89a-captcha"));
  EXPECT_EQ(sitio->peticiones()[1].ruta, QByteArray("ConsultaPublicaIMEI/Consulta"));
  EXPECT_EQ(sitio->peticiones()[1].consulta, QByteArray("IMEI=356938035643809&j_captcha_response=AB12"));
}

TEST_F(PruebaConsultaIMEI, LoQueElUsuarioTecleaLlegaCodificado) {
  // Unescaped, this text would add a second IMEI parameter to the query.
  captcha.texto = QStringLiteral("x&IMEI=1 +");
  Pagina(PaginaVeredicto("Sin reporte"));
  ConsultaIMEI consulta(Direccion());
  EXPECT_EQ(consulta.Consultar(kIMEI).estado, Estado::Veredicto);
  ASSERT_EQ(sitio->peticiones().size(), 2);
  const QUrlQuery q(QString::fromLatin1(sitio->peticiones()[1].consulta));
  // Asks for every value under the name, so a second IMEI parameter would show up as a longer
  // list.
  EXPECT_EQ(q.allQueryItemValues(QStringLiteral("IMEI"), QUrl::FullyDecoded), QStringList{kIMEI});
  EXPECT_EQ(q.queryItemValue(QStringLiteral("j_captcha_response"), QUrl::FullyDecoded), QStringLiteral("X&IMEI=1 +"));
}

TEST_F(PruebaConsultaIMEI, SinVeredictoNiRespuestaNoHayEvento) {
  struct Caso {
    QByteArray pagina;
    int estado;
    Estado resultado;
  };
  // Three of the four pages mention a theft, yet none may log an event: one states no verdict, one
  // rejects the captcha, and one comes with status 500, which makes it a failed query whatever its
  // body says.
  const Caso casos[] = {
      {PaginaVeredicto("No reportado"), 200, Estado::Veredicto},
      {"<p>Listado de equipos reportados por robo</p>", 200, Estado::SinRespuesta},
      {"<p>captcha incorrecto: robo</p>", 200, Estado::CaptchaIncorrecto},
      {PaginaVeredicto("Reportado por robo"), 500, Estado::FallaConsulta},
  };
  for (const Caso& c : casos) {
    Pagina(c.pagina, c.estado);
    ConsultaIMEI consulta(Direccion());
    EXPECT_EQ(consulta.Consultar(kIMEI).estado, c.resultado) << c.pagina.constData();
  }
  // Checked once after the loop, because the event list accumulates over all the rows.
  EXPECT_TRUE(seguridad.eventos.empty());
}

TEST_F(PruebaConsultaIMEI, UnCaptchaSinRespuestaNoConsulta) {
  captcha.aceptar = false;
  Pagina(PaginaVeredicto("Reportado por robo"));
  ConsultaIMEI consulta(Direccion());
  EXPECT_EQ(consulta.Consultar(kIMEI).estado, Estado::SinCaptcha);
  // The single request is the captcha image; the query was never sent.
  EXPECT_EQ(sitio->peticiones().size(), 1);

  // Nor does a captcha the registry answers with an error page.
  captcha.aceptar = true;
  // Replaces the image set up by the fixture, so this time the failure comes before the user could
  // type anything.
  sitio->responder("ConsultaPublicaIMEI/jcaptcha", 404, "no");
  EXPECT_EQ(consulta.Consultar(kIMEI).estado, Estado::SinCaptcha);
  EXPECT_TRUE(seguridad.eventos.empty());
}

TEST_F(PruebaConsultaIMEI, SinElPermisoNadaSePregunta) {
  seguridad.permitir = false;
  Pagina(PaginaVeredicto("Reportado por robo"));
  ConsultaIMEI consulta(Direccion());
  // Straight to the query, and again after a refused authorisation.
  EXPECT_EQ(consulta.Consultar(kIMEI).estado, Estado::SinPermiso);
  EXPECT_FALSE(consulta.Autorizar());
  EXPECT_EQ(consulta.Consultar(kIMEI).estado, Estado::SinPermiso);
  // Two queries and one Autorizar make three: a refusal is not remembered, and each attempt asks
  // again.
  EXPECT_EQ(seguridad.verificaciones, 3);
  EXPECT_TRUE(sitio->peticiones().isEmpty());
  EXPECT_EQ(captcha.veces, 0);

  // Once held, the right is not asked again by the same check.
  seguridad.permitir = true;
  // A new object, because the right is held per check and not shared between them.
  ConsultaIMEI autorizada(Direccion());
  ASSERT_TRUE(autorizada.Autorizar());
  autorizada.Consultar(kIMEI);
  autorizada.Consultar(kIMEI);
  // The three refusals plus the one Autorizar; the two queries after it add nothing.
  EXPECT_EQ(seguridad.verificaciones, 4);
}

TEST_F(PruebaConsultaIMEI, UnCertificadoNoConfiableNoSeAcepta) {
  // Takes the test certificate out of the trusted set again, leaving the server as it was.
  QSslConfiguration::setDefaultConfiguration(original_);
  Pagina(PaginaVeredicto("Reportado por robo"));
  ConsultaIMEI consulta(Direccion());
  // The image is the first thing requested, so a refused TLS connection surfaces as a missing
  // captcha rather than as a failed query.
  EXPECT_EQ(consulta.Consultar(kIMEI).estado, Estado::SinCaptcha);
  EXPECT_EQ(captcha.veces, 0);
  EXPECT_TRUE(seguridad.eventos.empty());
}
