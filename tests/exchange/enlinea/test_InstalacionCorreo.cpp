// The e-mail window behind the options window's button and the report
// engine's mail: installed, prepared for the report's recipient with its
// paragraph, attachments and subject, and sending through the account.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "ICorreoOpciones.h"
#include "PruebaCorreoVentana.h"
#include "ServiciosCorreoReportes.h"
#include "ServidorSMTPDePrueba.h"
#include "enlinea/ui/CorreoOpcionesVentana.h"
#include "enlinea/ui/CorreoReportesVentana.h"
#include "enlinea/ui/InstalacionCorreo.h"
#include "nucleo/Core.h"

namespace {

class InstalacionCorreoPrueba : public PruebaCorreoVentana {
 protected:
  void SetUp() override {
    PruebaCorreoVentana::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&estacion_, nullptr);
    InstalacionCorreo::Instalar();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ICorreoOpciones>();
    RegistroServicios::Retirar<ServiciosCorreoReportes>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCorreoVentana::TearDown();
  }
  // Runs `accion` on the e-mail window once it is shown modally (the
  // window lets events run while it is prepared, before it is shown).
  static void alMostrarse(std::function<void(frmEnvioEmail&)> accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
      auto* f = qobject_cast<frmEnvioEmail*>(QApplication::activeModalWidget());
      if (!f) return;
      reloj->stop();
      reloj->deleteLater();
      accion(*f);
      if (f->isVisible()) f->reject();
    });
    reloj->start();
  }
};

TEST_P(InstalacionCorreoPrueba, ServiciosInstalados) {
  EXPECT_NE(dynamic_cast<CorreoOpcionesVentana*>(Servicio<ICorreoOpciones>().get()), nullptr);
  EXPECT_NE(dynamic_cast<CorreoReportesVentana*>(Servicio<ServiciosCorreoReportes>().get()), nullptr);
}

TEST_P(InstalacionCorreoPrueba, OpcionesAbrenLaConfiguracion) {
  int vista = -1;
  bool solo = false;
  alMostrarse([&](frmEnvioEmail& f) {
    vista = f.VistaActual();
    solo = f.SoloParaConfigurar;
  });
  EXPECT_TRUE(Servicio<ICorreoOpciones>()->ConfigurarEnvioEmail(nullptr));
  EXPECT_EQ(vista, frmEnvioEmail::kVistaConfiguracion);
  EXPECT_TRUE(solo);
}

TEST_P(InstalacionCorreoPrueba, ReporteEnviadoAlCliente) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, email) VALUES ('C1', 'HIELOS', 'c1@x.com')"));
  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  cuentaLocal(s.puerto());
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("reporte.pdf"));
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4");
  f.close();
  CorreoReporte correo;
  correo.tipoDestinatario = 2;
  correo.codigoDestinatario = QStringLiteral("C1");
  correo.adjuntos = {pdf};
  correo.cuerpo = QStringLiteral("<b>Estado de cuenta</b>");
  correo.parrafos = {QStringLiteral("<b>Saldo:</b> 10"), QStringLiteral("Gracias")};
  correo.asunto = QStringLiteral("Estado de cuenta");
  bool enviado = false;
  alMostrarse([&](frmEnvioEmail& w) {
    EXPECT_EQ(w.Asunto, QStringLiteral("Estado de cuenta"));
    // The body paragraph first, then the others, each its own paragraph.
    const QString html = w.CuerpoHTML();
    const qsizetype a = html.indexOf(QStringLiteral("<p><b>Estado de cuenta</b></p>"));
    const qsizetype b = html.indexOf(QStringLiteral("<p><b>Saldo:</b> 10</p>"));
    const qsizetype c = html.indexOf(QStringLiteral("<p>Gracias</p>"));
    EXPECT_TRUE(a >= 0 && a < b && b < c) << html.toStdString();
    EXPECT_EQ(w.Destinatarios(), QStringLiteral("c1@x.com"));
    pulsar(w, "bEnviarCorreo");
    enviado = w.Enviado;
  });
  EXPECT_TRUE(Servicio<ServiciosCorreoReportes>()->EnviarCorreo(nullptr, correo));
  EXPECT_TRUE(enviado);
  ASSERT_EQ(s.correos().size(), 1);
  EXPECT_TRUE(s.correos()[0].datos.contains("filename=\"reporte.pdf\""));
}

VELMORA_EN_CADA_MOTOR(InstalacionCorreoPrueba);

}  // namespace
