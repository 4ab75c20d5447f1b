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

// The daily management e-mail of a shift closing goes only where it can:
// a complete account and some user who receives the management reports
// (or a copy of every message) with an address. A fresh install has
// neither.
TEST_P(InstalacionCorreoPrueba, CorreoGerencialSoloConCuentaYDestinatario) {
  auto servicio = Servicio<ServiciosCorreoReportes>();
  EXPECT_FALSE(servicio->CorreoGerencialListo()) << "fresh database";
  struct Caso {
    const char* que;
    int cuenta;  // 0 none, 1 complete, 2 without a port, 3 a user without a password
    int copia, gerencial;
    const char* email;  // nullptr: no address
    bool listo;
  };
  const Caso casos[] = {
      {"no account, a management user", 0, 0, 1, "jefe@x.com", false},
      {"account, nobody receives", 1, 0, 0, "jefe@x.com", false},
      {"account, a management user without an address", 1, 0, 1, nullptr, false},
      {"account, a management user with a blank address", 1, 0, 1, " ", false},
      {"account, a management user", 1, 0, 1, "jefe@x.com", true},
      {"account, a user receiving copies", 1, 1, 0, "copias@x.com", true},
      {"account without a port", 2, 0, 1, "jefe@x.com", false},
      {"user name without a password", 3, 0, 1, "jefe@x.com", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable LIKE 'EEM%'"));
    sql(QStringLiteral("UPDATE Usuarios SET email = NULL"));
    sql(QStringLiteral("DELETE FROM Usuarios WHERE idUsuario = 'JEFE'"));
    if (c.cuenta > 0) cuentaLocal(c.cuenta == 2 ? 0 : 2525);
    if (c.cuenta == 3) variableTexto(QStringLiteral("EEMLUSU"), QStringLiteral("tienda"));
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, email, RecibeCopiaDeEmailEnviados, "
                       "RecibeEmailGerencial) VALUES ('JEFE', 'Jefe', ?, ?, ?)"),
        {c.email ? QVariant(QString::fromUtf8(c.email)) : QVariant(QMetaType::fromType<QString>()), c.copia,
         c.gerencial});
    EXPECT_EQ(servicio->CorreoGerencialListo(), c.listo);
    EXPECT_TRUE(mensajes_.preguntas().empty()) << "checking asks and shows nothing";
  }
}

VELMORA_EN_CADA_MOTOR(InstalacionCorreoPrueba);

}  // namespace
