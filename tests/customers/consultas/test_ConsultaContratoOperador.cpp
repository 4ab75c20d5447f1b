// The operator's contract look-up of the customer card against a loopback
// stand-in: the field reader, the request it sends, and F6's refusals (no
// right, service not set up).
#include <gtest/gtest.h>

#include <memory>

#include <QSslConfiguration>

#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "RegistroServicios.h"
#include "ServidorHTTPDePrueba.h"
#include "ServiciosSeguridad.h"
#include "archivos/FileTool.h"
#include "consultas/ConsultaContratoOperador.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

using C = ConsultaContratoOperador;

// The reader changes the page it is given: what it has consumed is cut off, so fields must be read
// in the order in which they appear.
TEST(ExtraerValorHTML, LeeUnCampoYDejaLaPaginaListaParaElSiguiente) {
  struct Caso {
    const char* nombre;
    QString pagina;
    QString valor;
    QString resto;
  };
  // Without the opening mark, matched by exact case, the page stays whole. With the mark but no
  // close, the value is empty and the page is still cut just after the mark, leaving " 12 sin
  // fin". With both, "  12 " is trimmed to "12" and the blanks before the next field go as well.
  const Caso casos[] = {
      {"sin marca", QStringLiteral("<td>nada</td>"), QString(), QStringLiteral("<td>nada</td>")},
      {"sin cierre", QStringLiteral("x<b>A:</b> 12 sin fin"), QString(), QStringLiteral(" 12 sin fin")},
      {"con ambos", QStringLiteral("x<b>A:</b>  12 </td>   <b>B:</b>7</td>"), QStringLiteral("12"),
       QStringLiteral("<b>B:</b>7</td>")},
      {"marca con otra caja", QStringLiteral("<B>A:</B>12</td>"), QString(), QStringLiteral("<B>A:</B>12</td>")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString pagina = c.pagina;
    EXPECT_EQ(C::ExtraerValorHTML(pagina, QStringLiteral("<b>A:</b>"), QStringLiteral("</td>")), c.valor);
    EXPECT_EQ(pagina, c.resto);
  }
  // Two reads in a row on one string: the first leaves "<b>B:</b> 2 </td>", which is where the
  // second starts.
  QString dos = QStringLiteral("<b>A:</b>1</td> <b>B:</b> 2 </td>");
  EXPECT_EQ(C::ExtraerValorHTML(dos, QStringLiteral("<b>A:</b>"), QStringLiteral("</td>")), QStringLiteral("1"));
  EXPECT_EQ(C::ExtraerValorHTML(dos, QStringLiteral("<b>B:</b>"), QStringLiteral("</td>")), QStringLiteral("2"));
}

// Grants or refuses every right according to permitir and keeps the numbers asked for, so a test
// can check which right was requested as well as the outcome.
class SeguridadGuionada : public ServiciosSeguridad {
 public:
  bool permitir = true;
  QList<qint32> pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << permiso;
    return permitir;
  }
};

class PruebaContratoOperador : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // The fixture keeps a share of the object it registers, so a test can change permitir after
    // the look-up code has been given access to it.
    seguridad = std::make_shared<SeguridadGuionada>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad);
  }
  // Takes the scripted security out of the registry again, so that it does not outlast its test.
  void TearDown() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  static void Ajustar(const QString& valor, const QString& texto) {
    ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                          FileTool::kProductoPredeterminado,
                                                          QStringLiteral("ConsultasInternet"), valor, texto, eCadena));
  }
  void Configurar(const QString& contrato) {
    Ajustar(QStringLiteral("ServidorContratosOperador"),
            QStringLiteral("http://127.0.0.1:") + QString::number(servidor.puerto()));
    Ajustar(QStringLiteral("NumeroContratoOperador"), contrato);
  }
  // The spaces and the degree sign in the mark are part of what the look-up searches for.
  void PaginaConContrato(const QByteArray& numero) {
    servidor.responder("contrato_venta/action/data_contrato", 200,
                       "<table><tr><td><b> N° de Contrato: </b> " + numero + " </td></tr></table>");
  }
  ServidorHTTPDePrueba servidor;
  std::shared_ptr<SeguridadGuionada> seguridad;
};

// With no settings written, both the F6 path and the direct call must give up before sending
// anything; the empty request list proves it.
TEST_F(PruebaContratoOperador, PorOmisionElServicioNoEstaConfigurado) {
  EXPECT_TRUE(C::ServidorConfigurado().isEmpty());
  EXPECT_TRUE(C::ContratoConfigurado().isEmpty());
  EXPECT_EQ(C::ConsultarDesdeFicha(),
            QStringLiteral("El servicio de consulta de contratos del operador no está configurado."));
  QString contrato;
  C::Datos d;
  EXPECT_FALSE(C::DatosDigitel(contrato, d));
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

TEST_F(PruebaContratoOperador, SinElDerechoF6NoConsultaANadie) {
  // Service and page are both ready, so the missing right is the one thing that can stop the
  // look-up.
  Configurar(QStringLiteral("40001234"));
  PaginaConContrato("40001234");
  seguridad->permitir = false;
  EXPECT_EQ(C::ConsultarDesdeFicha(), QStringLiteral("No tiene permiso para consultar servicios en Internet."));
  // Comparing the whole list also proves that the right is asked for exactly once.
  EXPECT_EQ(seguridad->pedidos, QList<qint32>{20002});
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

TEST_F(PruebaContratoOperador, F6PideElContratoConfiguradoYMuestraElQueTraeLaPagina) {
  Configurar(QStringLiteral("40001234"));
  PaginaConContrato("40001234");
  EXPECT_EQ(C::ConsultarDesdeFicha(), QStringLiteral("Contrato N° 40001234 encontrado."));
  ASSERT_EQ(servidor.peticiones().size(), 1);
  EXPECT_EQ(servidor.peticiones()[0].ruta, "contrato_venta/action/data_contrato");
  EXPECT_EQ(servidor.peticiones()[0].consulta, "contrato=40001234");
}

// What the page must hold for the look-up to answer.
TEST_F(PruebaContratoOperador, SoloUnaPaginaConLaMarcaDelContratoResponde) {
  struct Caso {
    const char* nombre;
    int estado;
    QByteArray cuerpo;
    bool exito;
    const char* contrato;
  };
  // On failure the caller's number must stay "77 8"; on success the page's number replaces it. In
  // the Windows-1252 row the degree sign is the single byte B0, which is not valid UTF-8, so the
  // page has to be decoded another way for the mark to match.
  const Caso casos[] = {
      {"con marca", 200, "<td><b> N° de Contrato: </b> 555 </td>", true, "555"},
      {"sin marca", 200, "<td>Contrato no encontrado</td>", false, "77 8"},
      {"marca sin cierre", 200, "<td><b> N° de Contrato: </b> 555", false, "77 8"},
      {"pagina vacia", 200, "", false, "77 8"},
      {"pagina en Windows-1252", 200, "<td><b> N\xb0 de Contrato: </b> 556 </td>", true, "556"},
  };
  Configurar(QStringLiteral("1"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    servidor.responder("contrato_venta/action/data_contrato", c.estado, c.cuerpo);
    // Reset for each case, since a successful one overwrites it. The space is there to force
    // escaping in the query.
    QString contrato = QStringLiteral("77 8");
    C::Datos d;
    // A marker value: the look-up must leave this field alone even when it succeeds.
    d.nombre = QStringLiteral("sin tocar");
    EXPECT_EQ(C::DatosDigitel(contrato, d), c.exito);
    EXPECT_EQ(contrato, QString::fromUtf8(c.contrato));
    EXPECT_EQ(d.nombre, QStringLiteral("sin tocar"));
    // The caller's number travels escaped.
    EXPECT_EQ(servidor.peticiones().last().consulta, "contrato=77%208");
  }
}

// An address without its scheme is https: the stand-in's certificate is
// trusted only when the test says so, and only then does the page arrive.
TEST_F(PruebaContratoOperador, UnaDireccionSinEsquemaEsHttps) {
  const CertificadoDePrueba cert = CertificadoDePrueba::Crear();
  ServidorHTTPDePrueba seguro(cert.certificado, cert.clave);
  seguro.responder("contrato_venta/action/data_contrato", 200, "<td><b> N\xc2\xb0 de Contrato: </b> 9 </td>");
  Ajustar(QStringLiteral("ServidorContratosOperador"), QStringLiteral("localhost:") + QString::number(seguro.puerto()));
  QString contrato = QStringLiteral("9");
  C::Datos d;
  // Run before the certificate is added, to show that an unknown issuer makes the look-up fail.
  EXPECT_FALSE(C::DatosDigitel(contrato, d));  // a certificate nobody trusts
  // The default TLS configuration is shared by the whole process, so it is saved here and put back
  // before the result is checked; otherwise later tests would trust this certificate too.
  const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
  QSslConfiguration c = original;
  c.addCaCertificate(cert.certificado);
  QSslConfiguration::setDefaultConfiguration(c);
  const bool leido = C::DatosDigitel(contrato, d);
  QSslConfiguration::setDefaultConfiguration(original);
  EXPECT_TRUE(leido);
  EXPECT_EQ(contrato, QStringLiteral("9"));
}

TEST_F(PruebaContratoOperador, UnServidorCaidoRespondeFalso) {
  Configurar(QStringLiteral("40001234"));
  // Closed after its port has been stored, so the address is well formed but nobody answers. The
  // message differs from the one for a service that is not set up.
  servidor.close();
  EXPECT_EQ(C::ConsultarDesdeFicha(), QStringLiteral("No se obtuvieron los datos del contrato."));
}

}  // namespace
