// The progress window of a transmission: what the client's events show, the
// download panel and its clamped percentage, "Cerrar" offered only after the
// run and the pause, the close box refused while the window is on screen
// (but never an ending session), the auto-close on the next tick of its
// one-minute timer, and whole runs on each engine against the stand-in of
// the cloud service, one of them refused because another transmission
// holds the computer's mark. The timers are driven by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "../punto/PruebaPunto.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioNubeDePrueba.h"
#include "arranque/EjecutorModosLote.h"
#include "b2b/basB2B.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/ReservaTransmisionVWEB.h"
#include "intercambio/ui/frmProgresoConexionVWEB.h"
#include "nucleo/Core.h"
#include "registro/Fichas.h"

namespace {

// A timer's tick, without waiting for it.
void tic(QTimer* t) { ASSERT_TRUE(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection)); }

TEST(VentanaProgreso, ElPorcentajeSeAcotaYElPanelSeMuestraConAlgoQueMostrar) {
  // Not shown: the first show would start a run.
  frmProgresoConexionVWEB v;
  const struct {
    qint32 dado;
    qint32 mostrado;
  } casos[] = {{140, 100}, {-5, 0}, {0, 0}, {1, 1}, {57, 57}, {100, 100}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dado);
    v.EstablecerPorcentajeDescarga(c.dado);
    EXPECT_EQ(v.PorcentajeDescarga(), c.mostrado);
    if (c.mostrado > 0) {
      EXPECT_EQ(v.pbDescarga()->maximum(), 100);
      EXPECT_EQ(v.pbDescarga()->value(), c.mostrado);
      EXPECT_TRUE(v.pDescarga()->isVisibleTo(&v));
      EXPECT_TRUE(v.lblDescarga()->isVisibleTo(&v));
    } else {
      // Nothing measured: the moving bar, and no panel without a state.
      EXPECT_EQ(v.pbDescarga()->maximum(), 0);
      EXPECT_FALSE(v.pDescarga()->isVisibleTo(&v));
    }
  }
  v.EstablecerPorcentajeDescarga(0);
  v.EstablecerEstadoDescarga(QStringLiteral("Descargando"));
  EXPECT_TRUE(v.pDescarga()->isVisibleTo(&v));
  EXPECT_EQ(v.lblEstadoDescarga()->text(), QStringLiteral("Descargando"));
  v.EstablecerEstadoDescarga(QString());
  EXPECT_FALSE(v.pDescarga()->isVisibleTo(&v));
}

TEST(VentanaProgreso, ElEstadoSoloVaAlRegistroMientrasLaBarraEstaEnCero) {
  frmProgresoConexionVWEB v;
  v.EstablecerPorcentajeDescarga(30);
  v.EstablecerEstadoDescarga(QStringLiteral("estado con barra"));
  v.EstablecerPorcentajeDescarga(0);
  v.EstablecerEstadoDescarga(QStringLiteral("estado en cero"));
  const QString texto = v.txtProceso()->toPlainText();
  EXPECT_FALSE(texto.contains(QStringLiteral("estado con barra")));
  EXPECT_TRUE(texto.contains(QStringLiteral("estado en cero")));
}

TEST(VentanaProgreso, LosEventosDelClienteLlenanSusCajas) {
  frmProgresoConexionVWEB v;
  v.CompaniaCambiada(QStringLiteral("DEF"), QStringLiteral("S01"));
  EXPECT_EQ(v.txtCompania()->text(), QStringLiteral("DEF"));
  EXPECT_EQ(v.txtSede()->text(), QStringLiteral("S01"));
  for (const auto& [lote, texto] : {std::pair{7, "7"}, std::pair{0, ""}, std::pair{-3, ""}, std::pair{12, "12"}}) {
    v.LoteCambiado(lote);
    EXPECT_EQ(v.txtLote()->text(), QString::fromLatin1(texto)) << lote;
  }
  v.FechaCambiada(QDate(2026, 3, 9));
  EXPECT_FALSE(v.txtFecha()->text().isEmpty());
  EXPECT_TRUE(v.txtFecha()->text().contains(QStringLiteral("09")));
  v.FechaQuitada();
  EXPECT_TRUE(v.txtFecha()->text().isEmpty());
  v.AgregarLineaProceso(QStringLiteral("primera"));
  v.AgregarLineaProceso(QStringLiteral("segunda"));
  const QStringList lineas = v.txtProceso()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lineas.size(), 2);
  // Each line closes with a full stop, as every log box of the program.
  EXPECT_TRUE(lineas[0].endsWith(QStringLiteral("primera."))) << lineas[0].toStdString();
  EXPECT_TRUE(lineas[1].endsWith(QStringLiteral("segunda."))) << lineas[1].toStdString();
  // The date and time go in front of each line.
  EXPECT_TRUE(lineas[0].contains(QStringLiteral(" > ")));
  v.MostrarAvisoConexion(QStringLiteral("Compañía de Prueba"));
  ASSERT_NE(v.PopupC(), nullptr);
  EXPECT_TRUE(v.PopupC()->isVisible());
  const auto textos = v.PopupC()->findChildren<QLabel*>();
  bool hallado = false;
  for (QLabel* l : textos)
    hallado = hallado || l->text() == QStringLiteral("Iniciando transmisión de datos VelmoraWeb: Compañía de Prueba");
  EXPECT_TRUE(hallado);
}

TEST(VentanaProgreso, LaCajaDeCierreNoCierraYLaSesionQueTerminaSi) {
  frmProgresoConexionVWEB v;
  EXPECT_FALSE(v.Command1()->isEnabled());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Conexión al Servicio VelmoraCloud"));
  v.show();
  QCoreApplication::processEvents();
  // The first activation ran the (empty) run: no database, so it failed.
  EXPECT_TRUE(v.Iniciado());
  EXPECT_FALSE(v.close());
  EXPECT_TRUE(v.isVisible());
  // The close box during the pause after the run: still refused.
  EXPECT_FALSE(v.Command1()->isEnabled());
  QCloseEvent caja;
  QApplication::sendEvent(&v, &caja);
  EXPECT_FALSE(caja.isAccepted());
  EXPECT_TRUE(v.isVisible());
  // The program ending lets it go at once.
  Fichas::AplicacionSaliendo(true);
  EXPECT_TRUE(v.close());
  Fichas::AplicacionSaliendo(false);
  EXPECT_FALSE(v.isVisible());
}

class ProgresoTransmision : public PruebaPunto {
 protected:
  ProgresoTransmision() : PruebaPunto(QStringLiteral("progreso")) {}
  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    ASSERT_TRUE(basB2B::EstablecerServidorB2B(punto_, servicio_->Servidor()));
    ASSERT_TRUE(basB2B::EstablecerPuertoB2B(punto_, servicio_->Puerto()));
    sql(QStringLiteral("UPDATE CompaniasSede SET AplicaVelmoraWeb = 1 WHERE idCompania = 'DEF'"));
    // The service checks the version, then answers the login with a
    // session and the point's attributes, as it does.
    servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("0")));
    servicio_->Encolar(200, InicioSesion());
    Core::EstablecerAplicacion(&punto_, nullptr);
  }
  static QByteArray InicioSesion() {
    QByteArray b = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98"));
    return b.replace("</meta>", "</meta><Sesion>SESION-DEF</Sesion><AtributosPto></AtributosPto>");
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    confianza_.reset();
    servicio_.reset();
    PruebaPunto::TearDown();
  }
  std::unique_ptr<frmProgresoConexionVWEB> ventana() {
    auto v = std::make_unique<frmProgresoConexionVWEB>();
    v->EstablecerConexion(&punto_, ContextoConexionVWEB::DeLaSesion(punto_));
    return v;
  }
  // The pause and the end of the run, driven by hand; the window must then
  // go by itself on the next tick, at most a minute later.
  static void terminarYCerrarSolo(frmProgresoConexionVWEB& v) {
    EXPECT_FALSE(v.Command1()->isEnabled());
    ASSERT_TRUE(v.TimerEspera()->isActive());
    EXPECT_EQ(v.TimerEspera()->interval(), 5000);
    tic(v.TimerEspera());
    EXPECT_TRUE(v.Command1()->isEnabled());
    EXPECT_TRUE(v.txtProceso()->toPlainText().contains(
        QStringLiteral("Esta ventana se cerrará automáticamente en un minuto")));
    ASSERT_TRUE(v.Timer1()->isActive());
    EXPECT_LE(v.Timer1()->interval(), 60000);
    // The close box still has no effect after the run.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    tic(v.Timer1());
    EXPECT_FALSE(v.isVisible());
  }

  EntornoTemporal entorno_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
};

TEST_P(ProgresoTransmision, UnaTransmisionEnteraSeMuestraYLaVentanaSeVaSola) {
  MensajesGuionados mensajes;
  auto v = ventana();
  v->show();
  EXPECT_TRUE(v->Dale());
  EXPECT_FALSE(v->Dale()) << "a second run in the same window";
  EXPECT_EQ(v->txtCompania()->text(), QStringLiteral("DEF"));
  const QString texto = v->txtProceso()->toPlainText();
  EXPECT_TRUE(texto.contains(QStringLiteral("Transmisión finalizada con éxito para la compañía DEF."))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("No se pudo finalizar la transmisión")));
  EXPECT_EQ(v->PorcentajeDescarga(), 0);
  EXPECT_TRUE(v->lblEstadoDescarga()->text().isEmpty());
  terminarYCerrarSolo(*v);
}

// The window tells the truth about a run: what was sent and applied, and
// "con éxito" only when every step did its work; a login answer that is not
// the service's, or a point that is not homologated while it has lots
// waiting, each said in one line and ended with errors.
TEST_P(ProgresoTransmision, LaVentanaDiceLoQueHizoYSoloExitoCuandoTodoSalioBien) {
  const struct Caso {
    const char* caso;
    QByteArray login;        // empty: the fixture's good one
    bool loteCerrado;
    bool exito;
    const char* linea;       // a line the window must show
  } casos[] = {
      {"a good run", {}, false, true, "Enviados 0 lotes con 0 documentos; aplicadas "},
      {"a login answer without the session", ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98")), false, false,
       "respondió al inicio de sesión sin la sesión o sin los atributos del punto"},
      {"a login answer without the point's attributes",
       QByteArray(ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98")))
           .replace("</meta>", "</meta><Sesion>SESION-DEF</Sesion>"),
       false, false, "respondió al inicio de sesión sin la sesión o sin los atributos del punto"},
      {"a point not homologated with a closed lot",
       QByteArray(ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98")))
           .replace("</meta>", "</meta><Sesion>SESION-DEF</Sesion><AtributosPto><PtoPerteneceAOrganizacion>1"
                               "</PtoPerteneceAOrganizacion><PtoHomologadoVelmoraCloud>0"
                               "</PtoHomologadoVelmoraCloud></AtributosPto>"),
       true, false, "Este punto no está homologado en VelmoraCloud: no se enviaron los lotes cerrados pendientes (1)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    MensajesGuionados mensajes;
    sql(QStringLiteral("DELETE FROM LoteTransporteSubida"));
    if (c.loteCerrado)
      sql(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES ('DEF', "
                         "'DEF', 1)"));
    if (!c.login.isEmpty()) {
      servicio_->VaciarGuion();
      servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("0")));
      servicio_->Encolar(200, c.login);
    }
    auto v = ventana();
    v->show();
    EXPECT_EQ(v->Dale(), c.exito);
    const QString texto = v->txtProceso()->toPlainText();
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.linea))) << texto.toStdString();
    EXPECT_EQ(texto.contains(QStringLiteral("Transmisión finalizada con éxito")), c.exito) << texto.toStdString();
    EXPECT_EQ(texto.contains(QStringLiteral("No se pudo finalizar la transmisión")), !c.exito);
    terminarYCerrarSolo(*v);
    servicio_->VaciarGuion();
    servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("0")));
    servicio_->Encolar(200, InicioSesion());
  }
}

TEST_P(ProgresoTransmision, OtraTransmisionEnCursoTerminaConElMensajeDeFallo) {
  MensajesGuionados mensajes;
  ReservaTransmisionVWEB otra;
  ASSERT_TRUE(otra.Tomar());
  auto v = ventana();
  v->show();
  EXPECT_FALSE(v->Dale());
  const QString texto = v->txtProceso()->toPlainText();
  EXPECT_TRUE(texto.contains(QStringLiteral("No se pudo finalizar la transmisión de datos correctamente")));
  // It says what to check; a restart of the computer mends none of it.
  EXPECT_TRUE(texto.contains(QStringLiteral("Compruebe la dirección y el puerto del servidor VelmoraCloud en las "
                                            "opciones"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("reinicie el equipo")));
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
  terminarYCerrarSolo(*v);
}

// A service whose certificate this computer does not trust, and the person
// declines it: the window ends naming the certificate and what to do, not
// the address, the network or the service being down.
TEST_P(ProgresoTransmision, UnCertificadoRechazadoTerminaNombrandoElCertificadoYNoLaRed) {
  confianza_.reset();
  MensajesGuionados mensajes;
  auto v = ventana();
  v->show();
  EXPECT_FALSE(v->Dale());
  const QString texto = v->txtProceso()->toPlainText();
  EXPECT_TRUE(texto.contains(QStringLiteral("No se pudo finalizar la transmisión de datos correctamente")));
  EXPECT_TRUE(texto.contains(QStringLiteral("La entidad emisora del certificado no es válida o no es correcta")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("huella digital"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("conexión de red"))) << texto.toStdString();
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
  terminarYCerrarSolo(*v);
}

TEST_P(ProgresoTransmision, ElModoConVentanaPasaPorLaVentanaInstalada) {
  MensajesGuionados mensajes;
  EjecutorModosLote lotes;
  frmProgresoConexionVWEB::Instalar(lotes);
  // The modal window runs, then its timers are played until it goes.
  QTimer jugador;
  jugador.setInterval(0);
  QObject::connect(&jugador, &QTimer::timeout, [&] {
    auto* v = qobject_cast<frmProgresoConexionVWEB*>(QApplication::activeModalWidget());
    if (!v || !v->Iniciado() || v->EnCurso()) return;
    EXPECT_FALSE(v->Command2()->isVisible());
    if (v->TimerEspera()->isActive()) tic(v->TimerEspera());
    if (v->Command1()->isEnabled()) tic(v->Timer1());
  });
  jugador.start();
  QString mensaje;
  EXPECT_TRUE(basB2B::EjecutarTransmision(true, false, 0, QStringLiteral("DEF"), &mensaje)) << mensaje.toStdString();
  jugador.stop();
  frmProgresoConexionVWEB::Retirar();
  EXPECT_FALSE(servicio_->Recibidas().isEmpty());
  EXPECT_TRUE(lotes.disponible(QStringLiteral("/reportarventas2")));
  EXPECT_TRUE(lotes.disponible(QStringLiteral("/actualizarmenuboard2")));
}

VELMORA_EN_CADA_MOTOR(ProgresoTransmision);

}  // namespace
