// What the Colombian and Panamanian identities ask the look-up windows and
// keep from them (the number sent whole, the id the DIAN gives back, a
// failed look-up keeping the typed id), and the two windows themselves over
// a loopback stand-in: an answer closes them, a connection error offers
// Retry, which starts over, and Cancel stops a look-up that hangs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "EntornoTemporal.h"
#include "ServicioPrestado.h"
#include "ServidorHTTPDePrueba.h"
#include "archivos/FileTool.h"
#include "identity/ConsultaNITColombia.h"
#include "identity/ConsultaRUCPanama.h"
#include "identity/ServiciosConsultaIdentidad.h"
#include "identity/clsInfoFiscalClienteCO.h"
#include "identity/clsInfoFiscalClientePA.h"
#include "identity/ui/frmCOConsultaNIT.h"
#include "identity/ui/frmPAConsultaRUC.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

struct ConsultaGuionada : ServiciosConsultaIdentidad {
  bool ConsultarNIT(const QString& numero, QString& razonSocial, QString& nit, QString& digito) override {
    pedidos.append(numero);
    razonSocial = nombre;
    nit = nitDevuelto;
    digito = digitoDevuelto;
    return leida;
  }
  bool ConsultarRUC(const QString& p1, const QString& p2, const QString& p3, const QString& p4, bool natural,
                    QString& razonSocial) override {
    pedidos.append(p1 + QLatin1Char('|') + p2 + QLatin1Char('|') + p3 + QLatin1Char('|') + p4 +
                   (natural ? QStringLiteral("|N") : QStringLiteral("|J")));
    razonSocial = nombre;
    return !nombre.isEmpty();
  }
  QStringList pedidos;
  bool leida = true;
  QString nombre;
  QString nitDevuelto;
  QString digitoDevuelto;
};

class PruebaConsultaPorIdentidad : public ::testing::Test {
 protected:
  void SetUp() override { PrestarServicio<ServiciosConsultaIdentidad>(&guion); }
  void TearDown() override { PrestarServicio<ServiciosConsultaIdentidad>(nullptr); }
  ConsultaGuionada guion;
};

TEST_F(PruebaConsultaPorIdentidad, ColombiaEnviaElNumeroEnteroYTomaElDevuelto) {
  struct Caso {
    const char* tecleado;
    const char* enviado;
  };
  // The padding zeros of a dashed id are not sent, nor is any digit cut.
  const Caso casos[] = {{"900123456-8", "900123456"}, {"09001234568", "900123456"}, {"12345678", "12345678"},
                        {"1234567890", "123456789"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tecleado);
    guion.pedidos.clear();
    guion.nombre = QStringLiteral("COMERCIAL ANDINA");
    guion.nitDevuelto = QStringLiteral("800197268");
    guion.digitoDevuelto = QStringLiteral("4");
    clsInfoFiscalClienteCO co;
    co.ReconocerRif(QString::fromLatin1(k.tecleado));
    EXPECT_TRUE(co.ObtenerInfoInternet());
    EXPECT_EQ(guion.pedidos, QStringList{QString::fromLatin1(k.enviado)});
    EXPECT_EQ(co.NombreRazonSocialObtenidoInternet(), QStringLiteral("COMERCIAL ANDINA"));
    EXPECT_EQ(co.ValorParaReportes(), QStringLiteral("800197268-4"));
    EXPECT_FALSE(co.EsAgenteDeRetencionObtenidoInternet());
    EXPECT_TRUE(co.PorcentajeRetencionObtenidoInternet().esCero());
  }
}

TEST_F(PruebaConsultaPorIdentidad, ColombiaSinRespuestaConservaElId) {
  struct Caso {
    const char* nombre;
    bool leida;
    const char* razonSocial;
  };
  const Caso casos[] = {{"cancelada", false, ""}, {"sin nombre", true, ""}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    guion.leida = k.leida;
    guion.nombre = QString::fromUtf8(k.razonSocial);
    guion.nitDevuelto.clear();
    clsInfoFiscalClienteCO co;
    co.ReconocerRif(QStringLiteral("900123456-8"));
    EXPECT_FALSE(co.ObtenerInfoInternet());
    EXPECT_TRUE(co.NombreRazonSocialObtenidoInternet().isEmpty());
    EXPECT_EQ(co.ValorParaReportes(), QStringLiteral("900123456-8"));
    EXPECT_TRUE(co.EsRIF());
  }
  // An invalid id asks nothing.
  guion.pedidos.clear();
  clsInfoFiscalClienteCO co;
  co.ReconocerRif(QStringLiteral("12"));
  EXPECT_FALSE(co.ObtenerInfoInternet());
  EXPECT_TRUE(guion.pedidos.isEmpty());
}

TEST_F(PruebaConsultaPorIdentidad, PanamaEnviaLasPartesYElTipo) {
  guion.nombre = QStringLiteral("ANA PEREZ");
  clsInfoFiscalClientePA pa;
  pa.ReconocerRif(QStringLiteral("8-NT-1-12345"));
  EXPECT_TRUE(pa.ObtenerInfoInternet());
  pa.ReconocerRif(QStringLiteral("155596713-2-2015"));
  guion.nombre.clear();
  EXPECT_FALSE(pa.ObtenerInfoInternet());
  EXPECT_TRUE(pa.NombreRazonSocialObtenidoInternet().isEmpty());
  EXPECT_EQ(guion.pedidos, (QStringList{QStringLiteral("8|NT|1|12345|N"), QStringLiteral("|155596713|2|2015|J")}));
  // The look-up leaves the recognised id alone.
  EXPECT_EQ(pa.ValorCodigo(), QStringLiteral("155596713-2-2015"));
}

// The windows over the stand-in.
class PruebaVentanasConsulta : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const QString& valor : {ConsultaNITColombia::kValorRegistro, ConsultaRUCPanama::kValorRegistro}) {
      ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(FileTool::kCompaniaPredeterminada,
                                                       FileTool::kProductoPredeterminado, QString(), valor,
                                                       QStringLiteral("http://127.0.0.1:%1").arg(sitio.puerto()),
                                                       eCadena));
    }
  }
  static QByteArray FormularioNIT() {
    return "<html><body><form action=\"buscar.faces\">"
           "<input id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:numNit\" "
           "name=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:numNit\"/>"
           "<input type=\"hidden\" name=\"javax.faces.ViewState\" value=\"e1\"/></form></body></html>";
  }
  static QByteArray RespuestaNIT() {
    return "<html><body><input id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:numNit\" value=\"900123456\"/>"
           "<span id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:dv\">8</span>"
           "<span id=\"vistaConsultaEstadoRUT:formConsultaEstadoRUT:razonSocial\">ANDINA</span></body></html>";
  }
  EntornoTemporal entorno;
  ServidorHTTPDePrueba sitio;
};

TEST_F(PruebaVentanasConsulta, NITUnaRespuestaCierraLaVentana) {
  sitio.responder("WebRutMuisca/DefConsultaEstadoRUT.faces", 200, FormularioNIT());
  sitio.responder("WebRutMuisca/buscar.faces", 200, RespuestaNIT());
  frmCOConsultaNIT w;
  w.setNumeroConsulta(QStringLiteral("000900123456"));
  EXPECT_EQ(w.NumeroConsulta(), QStringLiteral("900123456"));
  w.setNumeroConsulta(QStringLiteral("90A"));  // not digits: kept as it was
  EXPECT_EQ(w.NumeroConsulta(), QStringLiteral("900123456"));
  EXPECT_EQ(w.exec(), QDialog::Accepted);
  EXPECT_EQ(w.RazonSocialObtenido(), QStringLiteral("ANDINA"));
  EXPECT_EQ(w.NitCompletoObtenido(), QStringLiteral("900123456"));
  EXPECT_EQ(w.DigitoVerificadorObtenido(), QStringLiteral("8"));
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblEstadoDescarga"))->text(), QStringLiteral("Respuesta recibida OK."));
  ASSERT_EQ(sitio.peticiones().size(), 2);
  EXPECT_TRUE(sitio.peticiones().at(1).cuerpo.contains("numNit=900123456"));
}

TEST_F(PruebaVentanasConsulta, NITReintentarTrasUnError) {
  sitio.responder("WebRutMuisca/DefConsultaEstadoRUT.faces", 500, "");
  frmCOConsultaNIT w;
  w.setNumeroConsulta(QStringLiteral("900123456"));
  w.show();
  auto* reintentar = w.findChild<QPushButton*>(QStringLiteral("bReintentar"));
  ASSERT_TRUE(QTest::qWaitFor([&]() { return w.Paso() == ConsultaNITColombia::kErrorConexion; }, 5000));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(reintentar->isEnabled());
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblEstadoDescarga"))->text(),
            QStringLiteral("Error al conectar, verifique su conexión a Internet."));
  EXPECT_FALSE(w.findChild<QProgressBar*>(QStringLiteral("pbDescarga"))->isVisible());

  sitio.responder("WebRutMuisca/DefConsultaEstadoRUT.faces", 200, FormularioNIT());
  sitio.responder("WebRutMuisca/buscar.faces", 200, RespuestaNIT());
  QSignalSpy fin(&w, &QDialog::finished);
  reintentar->click();
  ASSERT_TRUE(fin.count() == 1 || fin.wait(5000));
  EXPECT_EQ(fin.at(0).at(0).toInt(), QDialog::Accepted);
  EXPECT_EQ(w.RazonSocialObtenido(), QStringLiteral("ANDINA"));
}

TEST_F(PruebaVentanasConsulta, NITCancelarDetieneLaEspera) {
  ServidorHTTPDePrueba::Respuesta mudo;
  mudo.mudo = true;
  sitio.responder("WebRutMuisca/DefConsultaEstadoRUT.faces", mudo);
  frmCOConsultaNIT w;
  w.setNumeroConsulta(QStringLiteral("900123456"));
  QTimer::singleShot(200, &w, [&w]() { w.findChild<QPushButton*>(QStringLiteral("bCancelar"))->click(); });
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_EQ(w.exec(), QDialog::Rejected);
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_TRUE(w.RazonSocialObtenido().isEmpty());
}

TEST_F(PruebaVentanasConsulta, RUCRespuestaSinIdentificadorNoDaNombre) {
  sitio.responder("ttd_ruc_dv.asp", 200,
                  "<html><body><form action=\"t.asp\"><input id=\"tipo_ctbte\" name=\"tipo_ctbte\"/>"
                  "</form></body></html>");
  sitio.responder("t.asp", 200,
                  "<html><body><form action=\"r.asp\"><input id=\"tipo_ctbte\" name=\"tipo_ctbte\"/>"
                  "<input id=\"folio\" name=\"folio\"/></form></body></html>");
  sitio.responder("r.asp", 200, "<html><body><input id=\"rnombre\" value=\"ANA\"/>"
                                "<input id=\"rcedula\" value=\"\"/></body></html>");
  frmPAConsultaRUC w;
  w.EstablecerParametros(QStringLiteral("8"), QString(), QStringLiteral("1"), QStringLiteral("2"), true);
  EXPECT_EQ(w.exec(), QDialog::Rejected);
  EXPECT_TRUE(w.RazonSocialObtenido().isEmpty());
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblEstadoDescarga"))->text(), QStringLiteral("Error en respuesta."));

  sitio.responder("r.asp", 200, "<html><body><input id=\"rnombre\" value=\"ANA\"/>"
                                "<input id=\"rcedula\" value=\"8-1-2\"/></body></html>");
  frmPAConsultaRUC otra;
  otra.EstablecerParametros(QStringLiteral("8"), QString(), QStringLiteral("1"), QStringLiteral("2"), true);
  EXPECT_EQ(otra.exec(), QDialog::Accepted);
  EXPECT_EQ(otra.RazonSocialObtenido(), QStringLiteral("ANA"));
  EXPECT_EQ(otra.NitCompletoObtenido(), QStringLiteral("8-1-2"));
}

}  // namespace
