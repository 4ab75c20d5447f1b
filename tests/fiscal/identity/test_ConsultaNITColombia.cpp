// The NIT look-up at the DIAN over a loopback stand-in of its page: the
// form sent byte by byte (the page state and the number percent-encoded as
// they came), the session cookie of one look-up and never of the next, each
// answer (a company, a person, one lacking the check digit), a refused page
// or search, silence past the time-out, a Cancel, and the certificate.
#include <gtest/gtest.h>

#include <QSslConfiguration>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <vector>

#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "ServidorHTTPDePrueba.h"
#include "archivos/FileTool.h"
#include "identity/ConsultaNITColombia.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

using Paso = ConsultaNITColombia::Paso;

// Both paths go without a leading slash, the form in which the server reports post.ruta. The
// search path is the page's own folder plus the form's relative action, "buscar.faces".
const QByteArray kPagina = "WebRutMuisca/DefConsultaEstadoRUT.faces";
const QByteArray kBusqueda = "WebRutMuisca/buscar.faces";

// The consultation page: its form with the page state, a hidden field of
// its own, the NIT box and the search button.
QByteArray Formulario(const QByteArray& estado = "H4sI+/a=b&c") {
  // The button stands before the page state here, yet the expected body puts it last, so the order
  // of the fields in this markup and in the request differ on purpose. The box arrives empty and
  // the look-up fills it in.
  return "<html><body><form id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT\" method=\"post\" "
         "action=\"buscar.faces\">"
         "<input type=\"hidden\" name=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT\" "
         "value=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT\"/>"
         "<input type=\"text\" id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:numNit\" "
         "name=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:numNit\" value=\"\"/>"
         "<input type=\"image\" id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:btnBuscar\" "
         "name=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:btnBuscar\" value=\"Buscar\"/>"
         "<input type=\"hidden\" name=\"javax.faces.ViewState\" id=\"javax.faces.ViewState\" value=\"" +
         estado + "\"/></form><script>document.write('x')</script></body></html>";
}

// The text goes in as it is, with no escaping or trimming, so a test can put spaces round a value
// and check that the look-up drops them.
QByteArray Celda(const char* id, const QByteArray& texto) {
  return QByteArray("<td><span id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:") + id + "\">" + texto +
         "</span></td>";
}

// The NIT in the answer is fixed, whatever number was asked for. With conNitYDigito false both the
// NIT box and the check digit are left out, which the look-up must report as kErrorRespuesta.
QByteArray Respuesta(const QByteArray& celdas, bool conNitYDigito = true) {
  QByteArray r = "<html><body><form><table><tr>";
  if (conNitYDigito) {
    r += "<td><input id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:numNit\" value=\"900123456\"/></td>" +
         Celda("dv", " 8 ");
  }
  return r + celdas + "</tr></table></form></body></html>";
}

// gtest builds a new fixture for each test, so the server, the look-up and the recorded steps
// start afresh; only the certificate is shared by the suite.
class PruebaConsultaNIT : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cert_ = std::make_unique<CertificadoDePrueba>(CertificadoDePrueba::Crear()); }
  static void TearDownTestSuite() { cert_.reset(); }

  // The server sits behind a pointer so that a test can replace it. The lambda holds the fixture,
  // which outlives the connection because consulta is its member. Steps of other look-up objects
  // are not recorded.
  void SetUp() override {
    sitio = std::make_unique<ServidorHTTPDePrueba>();
    QObject::connect(&consulta, &ConsultaNITColombia::PasoCambiado, [this](int p) { pasos.push_back(p); });
  }

  // Stores the base address that the look-up reads. It has to run again whenever sitio is
  // replaced, as the port changes with the server. ASSERT_TRUE needs a function returning void,
  // and a failure leaves only this helper.
  void Apuntar(const QString& esquema, qint32 puerto) {
    ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(
        FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado, QString(),
        ConsultaNITColombia::kValorRegistro, QStringLiteral("%1://127.0.0.1:%2").arg(esquema).arg(puerto), eCadena));
  }

  // The address is written just before asking, so the current sitio is the one reached. It stays
  // stored afterwards, which is how a second object in the same test finds the server.
  Paso Consultar(const QString& numero = QStringLiteral("900123456")) {
    Apuntar(QStringLiteral("http"), sitio->puerto());
    return consulta.Consultar(numero);
  }

  static std::unique_ptr<CertificadoDePrueba> cert_;
  EntornoTemporal entorno;
  std::unique_ptr<ServidorHTTPDePrueba> sitio;
  ConsultaNITColombia consulta;
  // Steps pile up over all look-ups made with consulta; a test that makes several must empty this
  // between them.
  std::vector<int> pasos;
};

std::unique_ptr<CertificadoDePrueba> PruebaConsultaNIT::cert_;

TEST_F(PruebaConsultaNIT, EnviaElFormularioComoLaPaginaLoTrae) {
  ServidorHTTPDePrueba::Respuesta pagina;
  pagina.cuerpo = Formulario();
  pagina.encabezados = {"Set-Cookie: JSESSIONID=abc123; Path=/"};
  sitio->responder(kPagina, pagina);
  sitio->responder(kBusqueda, 200, Respuesta(Celda("razonSocial", " COMERCIAL ANDINA S.A.S. ")));

  EXPECT_EQ(Consultar(), ConsultaNITColombia::kRespuestaOK);
  // Step 1 is not reported on this path. The last step equals the result returned, here 4 for
  // kRespuestaOK.
  EXPECT_EQ(pasos, (std::vector<int>{0, 2, 3, 4}));
  // The name was sent with a space at each end and the digit as " 8 "; both must come back
  // trimmed.
  EXPECT_EQ(consulta.RazonSocial(), QStringLiteral("COMERCIAL ANDINA S.A.S."));
  EXPECT_EQ(consulta.Nit(), QStringLiteral("900123456"));
  EXPECT_EQ(consulta.DigitoVerificador(), QStringLiteral("8"));

  // Fatal, because the at() calls below would be out of range with fewer requests.
  ASSERT_EQ(sitio->peticiones().size(), 2);
  const auto& get = sitio->peticiones().at(0);
  const auto& post = sitio->peticiones().at(1);
  EXPECT_EQ(get.metodo, "GET");
  EXPECT_EQ(post.metodo, "POST");
  EXPECT_EQ(post.ruta, kBusqueda);
  // Every name and value percent-encoded: ":" of the ids, and "+", "/", "="
  // and "&" of the page state, which would otherwise end or split a field.
  EXPECT_EQ(post.cuerpo,
            "vistaConsultaEstadoRUT%3AformConsultaEstadoRUT=vistaConsultaEstadoRUT%3AformConsultaEstadoRUT"
            "&vistaConsultaEstadoRUT%3AformConsultaEstadoRUT%3AnumNit=900123456"
            "&javax.faces.ViewState=H4sI%2B%2Fa%3Db%26c"
            "&vistaConsultaEstadoRUT%3AformConsultaEstadoRUT%3AbtnBuscar=Buscar");
  EXPECT_EQ(post.encabezados.value("content-type"), "application/x-www-form-urlencoded");
  EXPECT_TRUE(post.encabezados.value("cookie").contains("JSESSIONID=abc123"));
  // Only the end is compared, since the port in front of the path depends on the run.
  EXPECT_TRUE(post.encabezados.value("referer").endsWith(kPagina));
}

// One consulta serves all the cases, so each also shows that the name of the case before is gone:
// "sin nombre" expects nothing right after "PEREZ MARIA". A person's name is joined surnames
// first, and "sin digito" drops its "X" although the page shows it.
TEST_F(PruebaConsultaNIT, CadaRespuesta) {
  struct Caso {
    const char* nombre;
    QByteArray respuesta;
    Paso paso;
    const char* razonSocial;
  };
  const Caso casos[] = {
      {"persona", Respuesta(Celda("primerApellido", "PEREZ") + Celda("segundoApellido", " GOMEZ ") +
                            Celda("primerNombre", "ANA") + Celda("otrosNombres", "MARIA")),
       ConsultaNITColombia::kRespuestaOK, "PEREZ GOMEZ ANA MARIA"},
      // Parts the page leaves out leave no gap.
      {"persona sin segundos", Respuesta(Celda("primerApellido", "PEREZ") + Celda("otrosNombres", "MARIA")),
       ConsultaNITColombia::kRespuestaOK, "PEREZ MARIA"},
      // A NIT the registry does not know: the answer is read, no name.
      {"sin nombre", Respuesta(""), ConsultaNITColombia::kRespuestaOK, ""},
      {"sin digito", Respuesta(Celda("razonSocial", "X"), false), ConsultaNITColombia::kErrorRespuesta, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    sitio = std::make_unique<ServidorHTTPDePrueba>();
    sitio->responder(kPagina, 200, Formulario());
    sitio->responder(kBusqueda, 200, k.respuesta);
    // Without this, back() could read a step left by the previous case.
    pasos.clear();
    EXPECT_EQ(Consultar(), k.paso);
    EXPECT_EQ(consulta.RazonSocial(), QString::fromUtf8(k.razonSocial));
    EXPECT_EQ(pasos.back(), k.paso);
  }
}

// Whatever keeps the form from being sent or answered is a connection
// error, which the window offers to retry.
TEST_F(PruebaConsultaNIT, FallosDeConexion) {
  struct Caso {
    const char* nombre;
    int estadoPagina;
    QByteArray pagina;
    int estadoBusqueda;
    // Requests the server must have seen: 1 when the page itself fails and the form is never
    // posted, 2 when the search is what fails.
    int peticiones;
  };
  const Caso casos[] = {
      {"pagina 500", 500, Formulario(), 200, 1},
      {"pagina sin casilla", 200, "<html><body><form></form></body></html>", 200, 1},
      {"busqueda 500", 200, Formulario(), 500, 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    sitio = std::make_unique<ServidorHTTPDePrueba>();
    sitio->responder(kPagina, k.estadoPagina, k.pagina);
    // The body is a complete answer in every case, so in "busqueda 500" the status alone has to
    // make the look-up fail.
    sitio->responder(kBusqueda, k.estadoBusqueda, Respuesta(Celda("razonSocial", "X")));
    EXPECT_EQ(Consultar(), ConsultaNITColombia::kErrorConexion);
    EXPECT_TRUE(consulta.RazonSocial().isEmpty());
    EXPECT_TRUE(consulta.Nit().isEmpty());
    EXPECT_EQ(sitio->peticiones().size(), k.peticiones);
  }
}

// A second look-up starts a session of its own.
TEST_F(PruebaConsultaNIT, LasCookiesSonDeUnaConsulta) {
  ServidorHTTPDePrueba::Respuesta pagina;
  pagina.cuerpo = Formulario();
  pagina.encabezados = {"Set-Cookie: JSESSIONID=abc123; Path=/"};
  sitio->responder(kPagina, pagina);
  sitio->responder(kBusqueda, 200, Respuesta(Celda("razonSocial", "X")));
  ASSERT_EQ(Consultar(), ConsultaNITColombia::kRespuestaOK);
  ConsultaNITColombia otra;
  ASSERT_EQ(otra.Consultar(QStringLiteral("800197268")), ConsultaNITColombia::kRespuestaOK);
  // Two look-ups of a GET and a POST each: 0 and 1 belong to the first, 2 and 3 to the second. The
  // GET at 2 goes to the same host that set the cookie and still must not carry it.
  ASSERT_EQ(sitio->peticiones().size(), 4);
  EXPECT_FALSE(sitio->peticiones().at(2).encabezados.contains("cookie"));
  EXPECT_TRUE(sitio->peticiones().at(3).cuerpo.contains("numNit=800197268"));
}

TEST_F(PruebaConsultaNIT, SilencioYCancelacion) {
  // One second keeps the wait for the mute page short.
  ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                                   QStringLiteral("Internet"), QStringLiteral("TiempoEsperaSegundos"),
                                                   1, eNumerico));
  ServidorHTTPDePrueba::Respuesta mudo;
  mudo.mudo = true;
  sitio->responder(kPagina, mudo);
  EXPECT_EQ(Consultar(), ConsultaNITColombia::kErrorConexion);

  // Cancel while the page is awaited: the look-up ends at once.
  ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                                   QStringLiteral("Internet"), QStringLiteral("TiempoEsperaSegundos"),
                                                   60, eNumerico));
  ConsultaNITColombia otra;
  // Armed beforehand because Consultar blocks until it ends. The timer can fire only if the
  // look-up keeps events running on this thread while it waits.
  QTimer::singleShot(100, &otra, [&otra]() { otra.Cancelar(); });
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_EQ(otra.Consultar(QStringLiteral("900123456")), ConsultaNITColombia::kErrorConexion);
  // Cancel comes at 100 ms and the time-out is now 60 s, so ending within 5 s can only be the
  // Cancel's doing, with room for a slow machine.
  EXPECT_LT(reloj.elapsed(), 5000);
}

TEST_F(PruebaConsultaNIT, SobreTLSConElCertificadoVerificado) {
  // The default configuration belongs to the whole process, so it is kept here to be put back at
  // the end.
  const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
  sitio = std::make_unique<ServidorHTTPDePrueba>(cert_->certificado, cert_->clave);
  sitio->responder(kPagina, 200, Formulario());
  sitio->responder(kBusqueda, 200, Respuesta(Celda("razonSocial", "X")));
  // Called directly, since the fixture's Consultar would store an http address.
  Apuntar(QStringLiteral("https"), sitio->puerto());
  // A certificate nobody vouches for is refused before anything is sent.
  EXPECT_EQ(consulta.Consultar(QStringLiteral("900123456")), ConsultaNITColombia::kErrorConexion);
  EXPECT_TRUE(sitio->peticiones().isEmpty());

  // A copy of the default with the test certificate added as an authority, which lets the same
  // server pass verification.
  QSslConfiguration c = original;
  c.addCaCertificate(cert_->certificado);
  QSslConfiguration::setDefaultConfiguration(c);
  ConsultaNITColombia otra;
  EXPECT_EQ(otra.Consultar(QStringLiteral("900123456")), ConsultaNITColombia::kRespuestaOK);
  // Restored before the last check. The check above is an EXPECT so that a failure still gets
  // here; an ASSERT would return early and leave later tests trusting the test certificate.
  QSslConfiguration::setDefaultConfiguration(original);
  EXPECT_EQ(otra.RazonSocial(), QStringLiteral("X"));
}

}  // namespace
