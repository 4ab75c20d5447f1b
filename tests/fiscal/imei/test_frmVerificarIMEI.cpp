// The IMEI check window: the country it preselects, the serial rule and
// the country before any traffic, the verdict's colour, the check that
// runs by itself once, editing that voids the answer, and the right
// refused before the window opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CaptchaGuionado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "SeguridadGuionada.h"
#include "ServicioPrestado.h"
#include "ServidorHTTPDePrueba.h"
#include "imei/ConsultaIMEI.h"
#include "imei/ui/basVerificarIMEI.h"
#include "imei/ui/frmVerificarIMEI.h"

namespace {

const QString kIMEI = QStringLiteral("356938035643809");

class PruebaVentanaIMEI : public ::testing::Test {
 protected:
  void SetUp() override {
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    PrestarServicio<ServiciosCaptcha>(&captcha);
    captcha.texto = QStringLiteral("abc");
    sitio.responder("ConsultaPublicaIMEI/jcaptcha", 200, "GIF89a");
    consulta = std::make_shared<ConsultaIMEI>(
        DireccionRegistroIMEI::Desde(QStringLiteral("http://127.0.0.1:%1").arg(sitio.puerto())));
  }
  void TearDown() override {
    PrestarServicio<ServiciosCaptcha>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
  }
  void Veredicto(const QByteArray& texto) {
    sitio.responder("ConsultaPublicaIMEI/Consulta", 200,
                    "<tr class=\"azlc\" height=\"30\"><td align=\"center\">" + texto + "</td>");
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  SeguridadGuionada seguridad;
  CaptchaGuionado captcha;
  ServidorHTTPDePrueba sitio;  // plain HTTP: the window's test is about the window
  std::shared_ptr<ConsultaIMEI> consulta;
};

}  // namespace

TEST_F(PruebaVentanaIMEI, SoloCOEligeColombia) {
  frmVerificarIMEI f(consulta);
  const std::pair<const char*, const char*> casos[] = {
      {"CO", "Colombia"}, {"VE", "Venezuela"}, {"co", "Venezuela"}, {"MX", "Venezuela"}, {"", "Venezuela"}};
  for (const auto& [codigo, pais] : casos) {
    f.CodigoPais(QString::fromLatin1(codigo));
    EXPECT_EQ(f.cmbPais()->currentText(), QString::fromLatin1(pais)) << codigo;
  }
}

TEST_F(PruebaVentanaIMEI, NadaSaleSinUnIMEIValidoYSinPais) {
  frmVerificarIMEI f(consulta);
  f.CodigoPais(QStringLiteral("CO"));
  for (const char* imei : {"", "35693803564380", "3569380356438091"}) {
    f.Text1()->setText(QString::fromLatin1(imei));
    f.Verificar();
  }
  f.CodigoPais(QStringLiteral("VE"));
  f.Text1()->setText(kIMEI);
  f.Verificar();
  EXPECT_TRUE(sitio.peticiones().isEmpty());
  ASSERT_EQ(mensajes.preguntas().size(), 4u);
  EXPECT_EQ(mensajes.preguntas()[0].texto, QStringLiteral("Favor introduzca o escanee aquí un IMEI"));
  EXPECT_EQ(mensajes.preguntas()[3].texto,
            QStringLiteral("Esta funcionalidad aún no está disponible para el país seleccionado"));
  EXPECT_FALSE(f.ConsultaRealizada());
}

TEST_F(PruebaVentanaIMEI, ElVeredictoSeMuestraYEditarLoAnula) {
  frmVerificarIMEI f(consulta);
  f.CodigoPais(QStringLiteral("CO"));
  f.Text1()->setText(kIMEI);
  Veredicto("Equipo reportado por robo/hurto");
  f.Verificar();
  EXPECT_TRUE(f.ConsultaRealizada());
  EXPECT_FALSE(f.Positivo());
  EXPECT_EQ(f.lResultado()->text(), QStringLiteral("Equipo reportado por robo/hurto"));
  EXPECT_EQ(f.lResultado()->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(seguridad.eventos.size(), 1u);

  Veredicto("Sin reporte");
  f.Verificar();
  EXPECT_TRUE(f.Positivo());
  EXPECT_NE(f.lResultado()->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(seguridad.eventos.size(), 1u);

  // A new IMEI leaves no answer; Positivo stays as it was.
  f.Text1()->setText(QStringLiteral("356938035643817"));
  EXPECT_FALSE(f.ConsultaRealizada());
  EXPECT_TRUE(f.lResultado()->text().isEmpty());
  EXPECT_TRUE(f.Positivo());

  // No verdict where verdicts are written: the blue "no answer".
  sitio.responder("ConsultaPublicaIMEI/Consulta", 200, "<p>equipos reportados por robo</p>");
  f.Verificar();
  EXPECT_FALSE(f.ConsultaRealizada());
  EXPECT_EQ(f.lResultado()->text(), QStringLiteral("No se recibió ninguna respuesta, intente nuevamente."));
  EXPECT_EQ(f.lResultado()->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(seguridad.eventos.size(), 1u);
}

TEST_F(PruebaVentanaIMEI, ConUnIMEILaVentanaConsultaSolaUnaVez) {
  Veredicto("Sin reporte");
  frmVerificarIMEI f(consulta);
  f.CodigoPais(QStringLiteral("CO"));
  f.Text1()->setText(kIMEI);
  f.show();
  QTRY_VERIFY_WITH_TIMEOUT(f.ConsultaRealizada(), 5000);
  f.hide();
  f.show();
  QTest::qWait(50);
  EXPECT_EQ(captcha.veces, 1);
}

TEST_F(PruebaVentanaIMEI, SinElPermisoLaVentanaNoAbre) {
  seguridad.permitir = false;
  QString imei = kIMEI;
  bool positivo = true;
  EXPECT_FALSE(basVerificarIMEI::VerificarIMEI(nullptr, imei, positivo, consulta));
  EXPECT_FALSE(positivo);
  EXPECT_EQ(seguridad.verificaciones, 1);
  EXPECT_TRUE(sitio.peticiones().isEmpty());
}

TEST_F(PruebaVentanaIMEI, LaVentanaDevuelveElIMEIYElResultado) {
  Veredicto("Sin reporte");
  QString imei = kIMEI;
  bool positivo = false;
  // The company's country preselects Colombia only through "CO"; here the
  // window is told by hand, then closed once the check ran by itself.
  QTimer::singleShot(0, [&]() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* f = qobject_cast<frmVerificarIMEI*>(w); f && f->isVisible()) {
        f->CodigoPais(QStringLiteral("CO"));
        f->Verificar();
        f->bCancelar()->click();
      }
    }
  });
  EXPECT_TRUE(basVerificarIMEI::VerificarIMEI(nullptr, imei, positivo, consulta));
  EXPECT_TRUE(positivo);
  EXPECT_EQ(imei, kIMEI);
  // Asked once, on the way in; the window's query found it held.
  EXPECT_EQ(seguridad.verificaciones, 1);
}
