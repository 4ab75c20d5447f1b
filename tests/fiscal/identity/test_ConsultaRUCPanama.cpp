// The RUC look-up at the DGI over a loopback stand-in of its page: two
// forms sent (the person type, then the id's parts) byte by byte, a
// company's and a person's, an answer without the id, a refused step, and a
// second look-up that starts from the page again.
#include <gtest/gtest.h>

#include <vector>

#include "EntornoTemporal.h"
#include "ServidorHTTPDePrueba.h"
#include "archivos/FileTool.h"
#include "identity/ConsultaRUCPanama.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

const QByteArray kPagina = "ttd_ruc_dv.asp";
const QByteArray kTipo = "ttd_tipo.asp";
const QByteArray kRespuesta = "ttd_respuesta.asp";

// The first page: the person type chooser, with a hidden state of its own.
const QByteArray kInicio =
    "<html><body><form name=\"f\" method=\"post\" action=\"ttd_tipo.asp\">"
    "<select id=\"tipo_ctbte\" name=\"tipo_ctbte\"><option value=\"N\" selected>Natural</option>"
    "<option value=\"J\">Juridico</option></select>"
    "<input type=\"hidden\" id=\"accion\" name=\"accion\" value=\"cambio\"/>"
    "<input type=\"hidden\" name=\"estado\" value=\"a+b/c=d&e\"/></form></body></html>";

// The second page: the parts of the id.
const QByteArray kPartes =
    "<html><body><form name=\"f\" method=\"post\" action=\"/ttd_respuesta.asp\">"
    "<input type=\"hidden\" id=\"tipo_ctbte\" name=\"tipo_ctbte\" value=\"N\"/>"
    "<input id=\"provincia\" name=\"provincia\"/><input id=\"letra\" name=\"letra\"/>"
    "<input id=\"rollo\" name=\"rollo\"/><input id=\"folio\" name=\"folio\"/>"
    "<input id=\"asiento\" name=\"asiento\"/><input type=\"submit\" name=\"ok\" value=\"Consultar\"/>"
    "</form></body></html>";

QByteArray Respuesta(const QByteArray& nombre, const QByteArray& cedula) {
  return "<html><body><input id=\"rnombre\" value=\"" + nombre + "\"/><input id=\"rcedula\" value=\"" + cedula +
         "\"/></body></html>";
}

class PruebaConsultaRUC : public ::testing::Test {
 protected:
  void SetUp() override {
    sitio.responder(kPagina, 200, kInicio);
    sitio.responder(kTipo, 200, kPartes);
    ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(
        FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado, QString(),
        ConsultaRUCPanama::kValorRegistro, QStringLiteral("http://127.0.0.1:%1").arg(sitio.puerto()), eCadena));
    QObject::connect(&consulta, &ConsultaRUCPanama::PasoCambiado, [this](int p) { pasos.push_back(p); });
  }
  EntornoTemporal entorno;
  ServidorHTTPDePrueba sitio;
  ConsultaRUCPanama consulta;
  std::vector<int> pasos;
};

TEST_F(PruebaConsultaRUC, UnaEmpresaPorSuRollo) {
  sitio.responder(kRespuesta, 200, Respuesta("ANDINA &amp; CIA, S.A.", "155596713-2-2015"));
  consulta.EstablecerParametros(QString(), QStringLiteral("155596713"), QStringLiteral("2"), QStringLiteral("2015"),
                                false);
  EXPECT_EQ(consulta.Consultar(), ConsultaRUCPanama::kRespuestaOK);
  EXPECT_EQ(pasos, (std::vector<int>{0, 2, 3, 4}));
  EXPECT_EQ(consulta.RazonSocial(), QStringLiteral("ANDINA & CIA, S.A."));
  EXPECT_EQ(consulta.IdentificadorObtenido(), QStringLiteral("155596713-2-2015"));
  ASSERT_EQ(sitio.peticiones().size(), 3);
  EXPECT_EQ(sitio.peticiones().at(0).metodo, "GET");
  EXPECT_EQ(sitio.peticiones().at(1).ruta, kTipo);
  // The chooser's own state goes back as it came; "accion" emptied.
  EXPECT_EQ(sitio.peticiones().at(1).cuerpo, "tipo_ctbte=J&accion=&estado=a%2Bb%2Fc%3Dd%26e");
  EXPECT_EQ(sitio.peticiones().at(2).ruta, kRespuesta);
  // A company: type J, its roll, folio and entry; province and letter left
  // as the page had them; the submit button is not a field.
  EXPECT_EQ(sitio.peticiones().at(2).cuerpo, "tipo_ctbte=J&provincia=&letra=&rollo=155596713&folio=2&asiento=2015");
}

TEST_F(PruebaConsultaRUC, UnaPersonaPorSuProvinciaYLetra) {
  sitio.responder(kRespuesta, 200, Respuesta("ANA PEREZ", "8-NT-1-12345"));
  consulta.EstablecerParametros(QStringLiteral("8"), QStringLiteral("NT"), QStringLiteral("1"),
                                QStringLiteral("12345"), true);
  EXPECT_EQ(consulta.Consultar(), ConsultaRUCPanama::kRespuestaOK);
  EXPECT_EQ(consulta.RazonSocial(), QStringLiteral("ANA PEREZ"));
  ASSERT_EQ(sitio.peticiones().size(), 3);
  EXPECT_EQ(sitio.peticiones().at(1).cuerpo, "tipo_ctbte=N&accion=&estado=a%2Bb%2Fc%3Dd%26e");
  EXPECT_EQ(sitio.peticiones().at(2).cuerpo, "tipo_ctbte=N&provincia=8&letra=NT&rollo=&folio=1&asiento=12345");
}

TEST_F(PruebaConsultaRUC, RespuestasYFallos) {
  struct Caso {
    const char* nombre;
    int estadoTipo;
    QByteArray paginaTipo;
    QByteArray respuesta;
    ConsultaRUCPanama::Paso paso;
  };
  const Caso casos[] = {
      // A name without the id is no answer, nor an id without a name:
      // neither is kept.
      {"sin rcedula", 200, kPartes, Respuesta("ANA PEREZ", ""), ConsultaRUCPanama::kErrorRespuesta},
      {"sin nombre", 200, kPartes, Respuesta("", "8-1-2"), ConsultaRUCPanama::kErrorRespuesta},
      {"tipo 500", 500, kPartes, Respuesta("X", "8-1-2"), ConsultaRUCPanama::kErrorConexion},
      {"sin tipo_ctbte", 200, "<html><body><form action=\"ttd_respuesta.asp\"></form></body></html>",
       Respuesta("X", "8-1-2"), ConsultaRUCPanama::kErrorConexion},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    sitio.responder(kTipo, k.estadoTipo, k.paginaTipo);
    sitio.responder(kRespuesta, 200, k.respuesta);
    consulta.EstablecerParametros(QStringLiteral("8"), QString(), QStringLiteral("1"), QStringLiteral("2"), true);
    EXPECT_EQ(consulta.Consultar(), k.paso);
    EXPECT_TRUE(consulta.RazonSocial().isEmpty());
    EXPECT_TRUE(consulta.IdentificadorObtenido().isEmpty());
  }
}

// A Retry is a new look-up: the page again, then both forms.
TEST_F(PruebaConsultaRUC, OtraConsultaEmpiezaDesdeLaPagina) {
  sitio.responder(kRespuesta, 500, "");
  consulta.EstablecerParametros(QStringLiteral("8"), QString(), QStringLiteral("1"), QStringLiteral("2"), true);
  ASSERT_EQ(consulta.Consultar(), ConsultaRUCPanama::kErrorConexion);
  sitio.responder(kRespuesta, 200, Respuesta("ANA", "8-1-2"));
  EXPECT_EQ(consulta.Consultar(), ConsultaRUCPanama::kRespuestaOK);
  ASSERT_EQ(sitio.peticiones().size(), 6);
  EXPECT_EQ(sitio.peticiones().at(3).metodo, "GET");
  EXPECT_EQ(sitio.peticiones().at(4).ruta, kTipo);
}

}  // namespace
