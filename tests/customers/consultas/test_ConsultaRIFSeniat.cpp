// The online tax-id check end to end for Venezuela: the card's routine, the
// Venezuelan identity, the HTTP class and a loopback stand-in for the
// SENIAT's search (captcha picture, then the search page with the typed
// captcha), for each kind of answer the site gives.
#include <gtest/gtest.h>

#include <memory>

#include "CaptchaGuionado.h"
#include "CajaDePrueba.h"
#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "ListaDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServidorHTTPDePrueba.h"
#include "archivos/FileTool.h"
#include "consultas/ConsultaRIFInternet.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

using R = ConsultaRIFInternet;

// Wraps an answer in the table cell, font and bold tags that the scripted pages share. The
// argument is raw HTML and is not escaped, so the &nbsp; the cases put between id and name reaches
// the routine as an entity.
QByteArray Pagina(const QByteArray& cuerpo) {
  return "<html><body><table><tr><td><font size=2><b>" + cuerpo + "</b></font></td></tr></table></body></html>";
}

// The withholding paragraphs, appended after the closing html tag of a page. The accents are UTF-8
// bytes written as hex escapes; such an escape takes in every hex digit that follows, so a letter
// from a to f right after one needs a split literal.
const QByteArray kAgente =
    "<p>Actividad Econ\xc3\xb3mica: Comercio y Agente de Retenci\xc3\xb3n del IVA</p>"
    "<p>Este contribuyente requiere la retenci\xc3\xb3n del 75% del impuesto causado</p>";

class PruebaConsultaSeniat : public PruebaConEntorno {
 protected:
  // Installs a captcha that types "ab12", the text the cases expect back as codigo=ab12 in the
  // search, and points the site setting at this test's own server. The port is read from the
  // running server, so it cannot be fixed in the text.
  void SetUp() override {
    captcha = std::make_shared<CaptchaGuionado>();
    captcha->texto = QStringLiteral("ab12");
    RegistroServicios::Instalar<ServiciosCaptcha>(captcha);
    ApuntarA(QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    // The picture is scripted once for the fixture, since a check asks for it before the search
    // page; the tests on this server then add only the search page.
    servidor.responder("BuscaRif/Captcha.jpg", 200, "JPEG");
  }
  // The registry outlives the fixture object, so the scripted captcha is withdrawn here and not
  // left for the next test.
  void TearDown() override { RegistroServicios::Retirar<ServiciosCaptcha>(); }
  // Stores the site address in the settings under the default company and product. ASSERT_TRUE
  // needs a function that returns void, which is why this one hands nothing back.
  static void ApuntarA(const QString& sitio) {
    ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                          FileTool::kProductoPredeterminado, QString(),
                                                          QStringLiteral("SitioSENIAT"), sitio, eCadena));
  }
  // Runs one check as the card would. The name box starts at "antes", so a test can tell a box
  // that was left alone from one that was filled, and one case cannot pass on the name left by the
  // case before it.
  R::Resultado Consultar(const QString& tecleado) {
    rif.texto = tecleado;
    nombre.texto = QStringLiteral("antes");
    return R::Consultar(&ve, rif, nombre, &personeria, &tipo, true, true, true, true);
  }

  ServidorHTTPDePrueba servidor;
  std::shared_ptr<CaptchaGuionado> captcha;
  MensajesGuionados mensajes;
  clsInfoFiscalClienteVE ve;
  CajaDePrueba rif, nombre;
  ListaDePrueba personeria, tipo;
};

// Each answer page the site may give, and what the card ends with.
TEST_F(PruebaConsultaSeniat, CadaRespuestaDelSitio) {
  // One row holds what is typed, the HTTP status and page served, the query string expected at the
  // server and the state expected afterwards. The texts are UTF-8 and are converted before
  // comparing; detalle is the part of the message that follows the name.
  struct Caso {
    const char* nombre;
    const char* tecleado;
    int estado;
    QByteArray pagina;
    const char* consulta;
    bool consultado;
    const char* rif;
    const char* razon;
    const char* codigo;
    const char* detalle;
    const char* esquema;
  };
  // Nine digits go out as p_rif without the hyphens, while V12345678 has eight and goes out as
  // p_cedula=12345678; its page brings V123456781, so the box ends as V12345678-1. A 75%
  // withholding selects IVA_750, a key in tenths of a percent. The last case serves a good page
  // with status 500, so the status alone must refuse it. Both failures still rewrite the id with
  // hyphens but leave the name at "antes".
  const Caso casos[] = {
      {"nombre", "j-12345678-4", 200, Pagina("J123456784&nbsp;  COMERCIAL EL SOL, C.A.  "),
       "p_rif=J123456784&codigo=ab12", true, "J12345678-4", "COMERCIAL EL SOL, C.A.", "J123456784", ".", "IVA_0"},
      {"nombre comercial entre parentesis", "J123456784", 200,
       Pagina("J123456784&nbsp;INVERSIONES ABC, C.A. (TIENDA LA ESQUINA)"), "p_rif=J123456784&codigo=ab12", true,
       "J12345678-4", "INVERSIONES ABC, C.A.", "J123456784", ".", "IVA_0"},
      {"agente con porcentaje", "J123456784", 200, Pagina("J123456784&nbsp;GRAN EMPRESA, S.A.") + kAgente,
       "p_rif=J123456784&codigo=ab12", true, "J12345678-4", "GRAN EMPRESA, S.A.", "J123456784",
       ", Designado como agente de retención de I.V.A., Se le debe retener el 75% del I.V.A. de las compras a este "
       "contribuyente.",
       "IVA_750"},
      {"cedula que vuelve con su RIF", "V12345678", 200, Pagina("V123456781&nbsp;PEREZ JUAN"),
       "p_cedula=12345678&codigo=ab12", true, "V12345678-1", "PEREZ JUAN", "V123456781", ".", "IVA_0"},
      {"no existe", "J123456784", 200, Pagina("J123456784&nbsp;No existe el contribuyente solicitado"),
       "p_rif=J123456784&codigo=ab12", false, "J12345678-4", "antes", "", "", ""},
      {"error del servidor", "J123456784", 500, Pagina("J123456784&nbsp;COMERCIAL EL SOL, C.A."),
       "p_rif=J123456784&codigo=ab12", false, "J12345678-4", "antes", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    servidor.responder("BuscaRif/BuscaRif.jsp", c.estado, c.pagina);
    // The server keeps its requests from case to case, so each case looks from this offset on: the
    // third starts at 4 and reads requests 4 and 5.
    const qsizetype antes = servidor.peticiones().size();
    const R::Resultado r = Consultar(QString::fromUtf8(c.tecleado));
    // Fatal because the next lines index those two entries. The order matters too: picture first,
    // then the search that carries its text.
    ASSERT_EQ(servidor.peticiones().size(), antes + 2);
    EXPECT_EQ(servidor.peticiones()[antes].ruta, "BuscaRif/Captcha.jpg");
    EXPECT_EQ(servidor.peticiones()[antes + 1].ruta, "BuscaRif/BuscaRif.jsp");
    EXPECT_EQ(servidor.peticiones()[antes + 1].consulta, c.consulta);
    EXPECT_EQ(r.consultado, c.consultado);
    EXPECT_EQ(rif.texto, QString::fromUtf8(c.rif));
    EXPECT_EQ(nombre.texto, QString::fromUtf8(c.razon));
    EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo));
    EXPECT_EQ(r.claveEsquema, QString::fromUtf8(c.esquema));
    // The message is the fixed opening, the name and the detail joined as they are, so a name
    // ending in "C.A." with the detail "." ends in two full stops.
    if (c.consultado) {
      EXPECT_EQ(r.texto, QStringLiteral("La consulta a la base de datos del SENIAT arrojó como resultado: ") +
                             QString::fromUtf8(c.razon) + QString::fromUtf8(c.detalle));
    } else {
      // The failure is silent: the identity had nothing to say either.
      EXPECT_TRUE(r.texto.isEmpty());
    }
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The captcha's picture file must not remain on disk once the check is over.
  EXPECT_FALSE(QFile::exists(captcha->ruta));
}

// The search page is scripted with a good answer, so a search made in spite of the cancelled
// captcha would fill the name and show up as a second request.
TEST_F(PruebaConsultaSeniat, UnCaptchaCanceladoAvisaYNoBusca) {
  captcha->aceptar = false;
  servidor.responder("BuscaRif/BuscaRif.jsp", 200, Pagina("J123456784&nbsp;COMERCIAL EL SOL, C.A."));
  const R::Resultado r = Consultar(QStringLiteral("J123456784"));
  EXPECT_FALSE(r.consultado);
  EXPECT_EQ(nombre.texto, QStringLiteral("antes"));
  ASSERT_EQ(servidor.peticiones().size(), 1);
  // Unlike a refused answer, a cancelled captcha is reported in one message box.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se pudo resolver el captcha requerido por el sitio web del SENIAT"));
}

// The server presents a certificate made for the test, which the client has no ground to trust.
// The connection must end in the handshake, so no request is recorded and the captcha is never
// shown, although both pages are ready to be served.
TEST_F(PruebaConsultaSeniat, UnCertificadoSinConfianzaNoLlegaANingunaPagina) {
  const CertificadoDePrueba cert = CertificadoDePrueba::Crear();
  ServidorHTTPDePrueba seguro(cert.certificado, cert.clave);
  seguro.responder("BuscaRif/Captcha.jpg", 200, "JPEG");
  seguro.responder("BuscaRif/BuscaRif.jsp", 200, Pagina("J123456784&nbsp;COMERCIAL EL SOL, C.A."));
  // Replaces the address set in SetUp. The scheme is written out here, whereas the plain server is
  // given as host and port alone.
  ApuntarA(QStringLiteral("https://127.0.0.1:") + QString::number(seguro.puerto()));
  const R::Resultado r = Consultar(QStringLiteral("J123456784"));
  EXPECT_FALSE(r.consultado);
  EXPECT_EQ(nombre.texto, QStringLiteral("antes"));
  EXPECT_TRUE(seguro.peticiones().isEmpty());
  EXPECT_EQ(captcha->veces, 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
}

}  // namespace
