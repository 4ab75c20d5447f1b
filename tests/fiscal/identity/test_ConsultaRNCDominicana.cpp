// The RNC look-up at the DGII over a loopback stand-in: the query's fields
// in their order with the page states (base64, "+", "/" and "=" in them)
// and the id encoded, the name cell read, and what leaves nothing.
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
  ASSERT_EQ(sitio.peticiones().size(), 1);
  EXPECT_EQ(sitio.peticiones().at(0).consulta,
            "__VIEWSTATE=%2FwEP%2Ba%3D%3D&__EVENTVALIDATION=b%26c%2Fd%3D&rbtnlTipoBusqueda=0"
            "&btnBuscaRncCed=Buscar&txtRncCed=00112345673");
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

}  // namespace
