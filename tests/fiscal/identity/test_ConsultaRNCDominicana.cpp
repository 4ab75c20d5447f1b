// The RNC look-up at the DGII over a loopback stand-in: the page is asked
// for first and its page states (base64, "+", "/" and "=" in them) go back
// with its cookie; the installation's settings stand in only for a page
// that shows none; the query's fields in their order with the id encoded,
// the name cell read, what leaves nothing, and the last name forgotten by
// a look-up of an id it cannot ask about.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "ServidorHTTPDePrueba.h"
#include "archivos/FileTool.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

const QByteArray kRuta = "app/WebApps/Consultas/rnc/RncWeb.aspx";

class PruebaConsultaRNC : public ::testing::Test {
 protected:
  void SetUp() override {
    Guardar(clsInfoFiscalClienteDO::kValorRegistroSitio, QStringLiteral("http://127.0.0.1:%1").arg(sitio.puerto()));
    Guardar(clsInfoFiscalClienteDO::kValorRegistroEstado, QStringLiteral("/wEP+a=="));
    Guardar(clsInfoFiscalClienteDO::kValorRegistroValidacion, QStringLiteral("b&c/d="));
  }
  static void Guardar(const QString& valor, const QString& texto) {
    ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(FileTool::kCompaniaPredeterminada,
                                                     FileTool::kProductoPredeterminado, QString(), valor, texto,
                                                     eCadena));
  }
  EntornoTemporal entorno;
  ServidorHTTPDePrueba sitio;
};

TEST_F(PruebaConsultaRNC, PreguntaYLeeLaCelda) {
  sitio.responder(kRuta, 200,
                  "<table><tr><td>00112345673</td><td> JUAN PEREZ </td><td>ACTIVO</td></tr></table>");
  clsInfoFiscalClienteDO d;
  d.ReconocerRif(QStringLiteral("001-1234567-3"));
  EXPECT_TRUE(d.ObtenerInfoInternet());
  EXPECT_EQ(d.NombreRazonSocialObtenidoInternet(), QStringLiteral("JUAN PEREZ"));
  EXPECT_FALSE(d.EsAgenteDeRetencionObtenidoInternet());
  EXPECT_TRUE(d.PorcentajeRetencionObtenidoInternet().esCero());
  // The page shows no page state: the settings go.
  ASSERT_EQ(sitio.peticiones().size(), 2);
  EXPECT_TRUE(sitio.peticiones().at(0).consulta.isEmpty());
  EXPECT_EQ(sitio.peticiones().at(1).consulta,
            "__VIEWSTATE=%2FwEP%2Ba%3D%3D&__EVENTVALIDATION=b%26c%2Fd%3D&rbtnlTipoBusqueda=0"
            "&btnBuscaRncCed=Buscar&txtRncCed=00112345673");
}

// What the page hands out now goes back, not the stored values, with the
// session cookie the page set; one value missing from the page is taken
// from its setting alone.
TEST_F(PruebaConsultaRNC, LosEstadosVienenDeLaPagina) {
  struct Caso {
    const char* nombre;
    QByteArray campos;
    QByteArray consulta;
  };
  const Caso casos[] = {
      {"los dos",
       "<input type=\"hidden\" name=\"__VIEWSTATE\" id=\"__VIEWSTATE\" value=\"/wEPDw+UK=\" />"
       "<input type=\"hidden\" name=\"__EVENTVALIDATION\" id=\"__EVENTVALIDATION\" value=\"+w/E==\" />",
       "__VIEWSTATE=%2FwEPDw%2BUK%3D&__EVENTVALIDATION=%2Bw%2FE%3D%3D"},
      {"sin validacion",
       "<input type=\"hidden\" name=\"__VIEWSTATE\" id=\"__VIEWSTATE\" value=\"/wEPDw+UK=\" />",
       "__VIEWSTATE=%2FwEPDw%2BUK%3D&__EVENTVALIDATION=b%26c%2Fd%3D"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ServidorHTTPDePrueba dgii;
    Guardar(clsInfoFiscalClienteDO::kValorRegistroSitio, QStringLiteral("http://127.0.0.1:%1").arg(dgii.puerto()));
    ServidorHTTPDePrueba::Respuesta r;
    r.cuerpo = "<html><body><form method=\"post\" action=\"./RncWeb.aspx\" id=\"form1\">" + k.campos +
               "</form><table><tr><td>101123451</td><td>COMERCIAL DEL CARIBE SRL</td><td>ACTIVO</td></tr>"
               "</table></body></html>";
    r.encabezados = {"Set-Cookie: ASP.NET_SessionId=s3s10n; Path=/"};
    dgii.responder(kRuta, r);
    clsInfoFiscalClienteDO d;
    d.ReconocerRif(QStringLiteral("1-01-12345-1"));
    EXPECT_TRUE(d.ObtenerInfoInternet());
    EXPECT_EQ(d.NombreRazonSocialObtenidoInternet(), QStringLiteral("COMERCIAL DEL CARIBE SRL"));
    ASSERT_EQ(dgii.peticiones().size(), 2);
    EXPECT_EQ(dgii.peticiones().at(1).ruta, kRuta);
    EXPECT_EQ(dgii.peticiones().at(1).consulta,
              k.consulta + "&rbtnlTipoBusqueda=0&btnBuscaRncCed=Buscar&txtRncCed=101123451");
    EXPECT_TRUE(dgii.peticiones().at(1).encabezados.value("cookie").contains("ASP.NET_SessionId=s3s10n"));
  }
}

// Neither the page nor the installation gives a page state: the page would
// refuse the query, so it is never sent.
TEST_F(PruebaConsultaRNC, SinEstadoNoSePregunta) {
  Guardar(clsInfoFiscalClienteDO::kValorRegistroEstado, QString());
  sitio.responder(kRuta, 200, "<table><tr><td>101123451</td><td>X</td><td></td></tr></table>");
  clsInfoFiscalClienteDO d;
  d.ReconocerRif(QStringLiteral("101123451"));
  EXPECT_FALSE(d.ObtenerInfoInternet());
  EXPECT_TRUE(d.NombreRazonSocialObtenidoInternet().isEmpty());
  ASSERT_EQ(sitio.peticiones().size(), 1);
  EXPECT_TRUE(sitio.peticiones().at(0).consulta.isEmpty());
}

TEST_F(PruebaConsultaRNC, SinRespuestaNoHayNombre) {
  struct Caso {
    const char* nombre;
    int estado;
    QByteArray pagina;
  };
  const Caso casos[] = {
      {"500", 500, "<td>101123451</td><td>X</td><td>"},
      {"sin celda", 200, "<p>No se encontraron datos</p>"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    sitio.responder(kRuta, k.estado, k.pagina);
    clsInfoFiscalClienteDO d;
    d.ReconocerRif(QStringLiteral("101123451"));
    EXPECT_FALSE(d.ObtenerInfoInternet());
    EXPECT_TRUE(d.NombreRazonSocialObtenidoInternet().isEmpty());
  }
  // An invalid id asks nothing.
  const auto antes = sitio.peticiones().size();
  clsInfoFiscalClienteDO d;
  d.ReconocerRif(QStringLiteral("101123452"));
  EXPECT_FALSE(d.ObtenerInfoInternet());
  EXPECT_EQ(sitio.peticiones().size(), antes);
}

// A look-up forgets the last one's name first, even when the id now
// recognised is not one it can ask about.
TEST_F(PruebaConsultaRNC, UnIdInvalidoOlvidaLaConsultaAnterior) {
  sitio.responder(kRuta, 200, "<table><tr><td>101123451</td><td>X</td><td></td></tr></table>");
  clsInfoFiscalClienteDO d;
  d.ReconocerRif(QStringLiteral("101123451"));
  ASSERT_TRUE(d.ObtenerInfoInternet());
  d.ReconocerRif(QStringLiteral("101123452"));
  EXPECT_FALSE(d.ObtenerInfoInternet());
  EXPECT_TRUE(d.NombreRazonSocialObtenidoInternet().isEmpty());
}

}  // namespace
