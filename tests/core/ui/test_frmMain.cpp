// The main window's life, offscreen, against fake neighbours: what it does
// when it is created (before it is shown), the timer driven by hand, the
// status bar, the function keys and the Control latch, the rights on every
// way in, logging out and in, the start-screen loop, the point-of-sale hub
// and closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "IServicioReportes.h"
#include "InstalacionTemporal.h"
#include "VecinosFalsos.h"
#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "BaseDePruebas.h"
#include "comandos/EstadoComandos.h"
#include "comandos/ReglasVentanaPrincipal.h"
#include "registro/ERegistryClassConstants.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "ui/cinta/BarraCinta.h"
#include "ui/cinta/VistaBackstage.h"
#include "ui/frmMain.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/ui/frmOpciones.h"

namespace {
using R = ReglasVentanaPrincipal;

// Compared in full with the message shown, so a change of wording in the program must be repeated
// here.
const QString kSinAcceso =
    QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema.");

// Lets queued commands (ribbon clicks, function keys) run and unloaded
// windows go.
void atender() {
  // The order matters: handling the queued commands may schedule windows for deletion.
  // processEvents called outside an event loop does not deliver those deferred deletions, so they
  // are sent explicitly afterwards.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Holds the fake neighbours, the scripted message boxes and the context each test passes to
// frmMain. The window reads the context while it is being constructed, so a test changes these
// members before it creates the window.
class VentanaPrincipal : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // The title is derived from this version: "3.5.1204" becomes "v3.5 RC1204". It belongs to the
    // application, not to the window, so TearDown clears it for other tests.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.5.1204"));
    v.companias.datos.Descripcion = QStringLiteral("ACME S.A.");
    v.companias.datos.idCompania = QStringLiteral("ACME");
    v.companias.datos.idCompaniaSede = QStringLiteral("SUC2");
    // Only noted in the log, so tests can count how often the program would have been released.
    contexto.liberarAplicacion = [this] { v.log << QStringLiteral("liberarAplicacion"); };
    contexto.trasPrimeraActivacion = [this](QWidget*) { v.log << QStringLiteral("primeraActivacion"); };
    // Hands out one queued screen per call and then -1 for good, so a test that queues nothing
    // never enters a start screen through a login.
    contexto.pantallaInicioGrupo = [this] {
      const qint32 f = pantallas.empty() ? -1 : pantallas.front();
      if (!pantallas.empty()) pantallas.pop_front();
      return f;
    };
  }
  void TearDown() override { QCoreApplication::setApplicationVersion(QString()); }

  // Also brings the button's tab to the front, so that a simulated click reaches a button that is
  // showing. Returns null when the ribbon lacks the command.
  QToolButton* boton(frmMain& f, qint32 comando) {
    QToolButton* b = f.cinta()->botones(comando).value(0);
    if (b) f.cinta()->pestanas()->setCurrentIndex(f.cinta()->pestanaDe(b));
    return b;
  }

  VecinosFalsos v;
  MensajesGuionados mensajes;
  ContextoVentanaPrincipal contexto;
  // Start screens the next logins' groups have (-1 none).
  std::deque<qint32> pantallas;
};

// The main window fits the smallest screen the program supports, 1366x768:
// a ribbon wider than that scrolls within its tab.
TEST_F(VentanaPrincipal, CabeEnUnaPantallaDe1366x768) {
  frmMain f(contexto);
  f.show();
  atender();
  const QSize pantalla(1366, 768);
  // The hints are checked as well as the minimum size, because a layout that asks for more than
  // 1366x768 would make the window outgrow the screen even with no explicit minimum.
  for (const auto& [nombre, tamano] : {std::pair{"minimumSizeHint", f.minimumSizeHint()},
                                       std::pair{"minimumSize", f.minimumSize()}, std::pair{"sizeHint", f.sizeHint()}}) {
    EXPECT_LE(tamano.width(), pantalla.width()) << nombre;
    EXPECT_LE(tamano.height(), pantalla.height()) << nombre;
  }
}

TEST_F(VentanaPrincipal, AlCrearseQuedaCargadaYOcultaConElPrimerTicYaHecho) {
  frmMain f(contexto);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(v.contenidosCreados, 1);
  ASSERT_NE(v.contenido, nullptr);
  // The first refresh is done by the constructor itself; the timer, at 30000 ms, cannot have fired
  // yet.
  EXPECT_EQ(v.contenido->refrescos, 1);
  EXPECT_EQ(f.lContenido()->text(), QStringLiteral("<b>pagina 1 tema %1</b>").arg(f.Tema()));
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("refrescar"), QStringLiteral("transmision")}));
  EXPECT_TRUE(f.timer()->isActive());
  EXPECT_EQ(f.timer()->interval(), 30000);
  // Composed of the company's description, the branch in brackets and the version split into
  // "v3.5" and "RC1204".
  EXPECT_EQ(f.TituloCompleto(), QStringLiteral("ACME S.A. (SUC2) - Velmora v3.5 RC1204"));
  EXPECT_EQ(f.TituloMinimizado(), QStringLiteral("Velmora"));
  EXPECT_EQ(f.windowTitle(), f.TituloCompleto());
  // Without a database the latch takes the value 2, Control alone; the test with a stored variable
  // gets 3, Control with Shift.
  EXPECT_EQ(f.CombinacionControl(), 2);
  EXPECT_EQ(f.cinta()->pestanas()->tabText(f.cinta()->pestanas()->currentIndex()), QStringLiteral("Inventario"));
  EXPECT_FALSE(f.YaActivada());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanaPrincipal, TemaDelServidorWeb) {
  contexto.servidorVWeb = true;
  frmMain f(contexto);
  EXPECT_EQ(f.Tema(), 1);
  EXPECT_EQ(f.cinta()->pestanas()->tabText(0), QStringLiteral("VelmoraWeb"));
}

TEST_F(VentanaPrincipal, TituloSinSucursalYMinimizada) {
  // With this branch code the title leaves out the brackets, whereas "SUC2" is shown in the other
  // tests.
  v.companias.datos.idCompaniaSede = QStringLiteral("DEF");
  frmMain f(contexto);
  f.show();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("ACME S.A. - Velmora v3.5 RC1204"));
  // The title follows the window state: the short one while minimised, the full one again when
  // restored.
  f.setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Velmora"));
  f.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("ACME S.A. - Velmora v3.5 RC1204"));
}

TEST_F(VentanaPrincipal, CadaTicRefrescaYComprueba) {
  frmMain f(contexto);
  // Drops what the constructor's own tick logged, so only the two calls below are counted.
  v.log.clear();
  f.Timer1_Timer();
  f.Timer1_Timer();
  // One refresh from the constructor plus two by hand.
  EXPECT_EQ(v.contenido->refrescos, 3);
  EXPECT_EQ(f.lContenido()->text(), QStringLiteral("<b>pagina 3 tema %1</b>").arg(f.Tema()));
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("refrescar"), QStringLiteral("transmision"),
                                QStringLiteral("refrescar"), QStringLiteral("transmision")}));
}

TEST_F(VentanaPrincipal, EnDesarrolloElTicNoCompruebaLaTransmision) {
  contexto.enEntornoDesarrollo = true;
  frmMain f(contexto);
  f.Timer1_Timer();
  // The log was not cleared, so the two entries are the constructor's tick and the manual one,
  // both without a transmission check.
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("refrescar"), QStringLiteral("refrescar")}));
}

TEST_F(VentanaPrincipal, PanelesDeLaBarraDeEstado) {
  frmMain f(contexto);
  // Expected order from left to right.
  const qint32 orden[] = {R::kPanelConexion, R::kPanelModo, R::kPanelInformacion, R::kPanelWeb};
  int x = -1;
  for (qint32 id : orden) {
    QWidget* p = f.panel(id);
    ASSERT_NE(p, nullptr) << id;
    EXPECT_EQ(p->property("idPanel").toInt(), id);
    EXPECT_FALSE(p->property("text").toString().isEmpty()) << id;
  }
  // The layout places the panels once the window is shown, so positions are compared only from
  // here on.
  f.show();
  for (qint32 id : orden) {
    EXPECT_GT(f.panel(id)->x(), x) << id;
    x = f.panel(id)->x();
  }
  // No database: the connection pane holds the user alone, in capitals.
  EXPECT_EQ(f.panel(R::kPanelConexion)->property("text").toString(), QStringLiteral("ANA"));
  auto* modo = qobject_cast<QToolButton*>(f.panel(R::kPanelModo));
  ASSERT_NE(modo, nullptr);
  EXPECT_EQ(modo->text(), QStringLiteral("FICHA"));
  EXPECT_EQ(modo->toolTip(), R::TooltipPanelModo());

  QTest::mouseClick(modo, Qt::LeftButton);
  EXPECT_TRUE(EstadoComandos::ModoListado());
  EXPECT_EQ(modo->text(), QStringLiteral("LISTADO"));
  // A reload shows "FICHA" again while the mode stays on.
  f.RecargarVentana();
  EXPECT_TRUE(EstadoComandos::ModoListado());
  // The panel is looked up again because modo was obtained before the reload.
  EXPECT_EQ(qobject_cast<QToolButton*>(f.panel(R::kPanelModo))->text(), QStringLiteral("FICHA"));
  // The click switches the mode that is really active, not the one the text suggests: the mode was
  // on under a panel reading "FICHA", so it goes off and the text stays the same.
  QTest::mouseClick(qobject_cast<QToolButton*>(f.panel(R::kPanelModo)), Qt::LeftButton);
  EXPECT_FALSE(EstadoComandos::ModoListado());
  EXPECT_EQ(qobject_cast<QToolButton*>(f.panel(R::kPanelModo))->text(), QStringLiteral("FICHA"));
}

TEST_F(VentanaPrincipal, TeclasDeFuncionAbrenSuComandoConCualquierModificador) {
  frmMain f(contexto);
  f.show();
  // F8 is left out because it starts a new session instead of opening a window; F10 leads to the
  // point-of-sale hub, not to a card.
  const std::pair<Qt::Key, QString> casos[] = {
      {Qt::Key_F2, QStringLiteral("ficha 0")},          {Qt::Key_F3, QStringLiteral("ficha 1")},
      {Qt::Key_F4, QStringLiteral("ficha 2")},          {Qt::Key_F5, QStringLiteral("ficha 19")},
      {Qt::Key_F6, QStringLiteral("ficha 29")},         {Qt::Key_F7, QStringLiteral("ficha 26")},
      {Qt::Key_F9, QStringLiteral("ficha 22")},         {Qt::Key_F10, QStringLiteral("crearPuntoDeVenta")},
      {Qt::Key_F11, QStringLiteral("ficha 32")},        {Qt::Key_F12, QStringLiteral("ficha 34")},
  };
  QWidget* foco = f.cinta()->botones(20001).value(0);
  ASSERT_NE(foco, nullptr);
  for (const auto& [tecla, esperado] : casos) {
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
      v.log.clear();
      // Sent to a control inside the window: the keys are the window's.
      QTest::keyRelease(foco, tecla, m);
      // The key only queues its command, so nothing is in the log until events run.
      atender();
      ASSERT_FALSE(v.log.isEmpty()) << tecla;
      // Only the first entry counts, since opening a window may log more after it.
      EXPECT_EQ(v.log.first(), esperado) << tecla;
      // Closes what the key opened before the next round. A hub left open would be reused, and F10
      // with Shift would then log no second creation.
      f.CerrarFormularios();
    }
  }
  // Pressing alone does nothing; F1 does nothing either.
  v.log.clear();
  // Commands react to the release, so a press of F2 without one must leave the log empty.
  QTest::keyPress(foco, Qt::Key_F2);
  QTest::keyRelease(foco, Qt::Key_F1);
  atender();
  EXPECT_TRUE(v.log.isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanaPrincipal, SinDerechosLasTeclasNoAbrenNada) {
  v.seguridad.negarTodo = true;
  frmMain f(contexto);
  f.show();
  for (Qt::Key tecla : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F9,
                        Qt::Key_F10, Qt::Key_F11, Qt::Key_F12}) {
    v.log.clear();
    // Cleared for each key, so the count of one below means one message per key press.
    mensajes.limpiar();
    QTest::keyRelease(&f, tecla);
    atender();
    EXPECT_TRUE(v.log.isEmpty()) << tecla << " " << v.log.join(',').toStdString();
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << tecla;
    EXPECT_EQ(mensajes.ultima().texto, kSinAcceso);
  }
  // F10 asks for its right before the hub is built, so a refusal leaves no hidden hub behind.
  EXPECT_EQ(v.ventanas.hubsCreados, 0);
  EXPECT_EQ(f.VentanaPuntoDeVenta(), nullptr);
}

TEST_F(VentanaPrincipal, BotonesDeLaCintaSinDerechoYHabilitadosALaFuerza) {
  v.seguridad.negados = {20003, 26182};
  // Puts the company in Mexico, which brings 26182 onto the ribbon; otherwise boton would return
  // null for it.
  v.companias.datos.idPais = QStringLiteral("MX");
  frmMain f(contexto);
  f.show();
  QToolButton* depositos = boton(f, 20003);
  ASSERT_NE(depositos, nullptr);
  EXPECT_FALSE(depositos->isEnabled());
  // The CFDI review asks its right too.
  QToolButton* cfdi = boton(f, 26182);
  ASSERT_NE(cfdi, nullptr);
  EXPECT_FALSE(cfdi->isEnabled());

  // Buttons enabled by force (as the activation switch does) still reach
  // only what the right allows: outside the mode the user is told.
  f.cinta()->habilitarComando(20003, true);
  f.cinta()->habilitarComando(26182, true);
  for (qint32 comando : {20003, 26182}) {
    mensajes.limpiar();
    v.log.clear();
    // A disabled button ignores clicks, so only the forced enabling above lets the command reach
    // its own check of the right.
    QTest::mouseClick(boton(f, comando), Qt::LeftButton);
    atender();
    EXPECT_TRUE(v.log.isEmpty()) << comando;
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << comando;
    EXPECT_EQ(mensajes.ultima().texto, kSinAcceso);
  }
  // A granted button opens its card.
  v.log.clear();
  QTest::mouseClick(boton(f, 20005), Qt::LeftButton);
  atender();
  EXPECT_EQ(v.log, QStringList{QStringLiteral("ficha 7")});
}

TEST_F(VentanaPrincipal, ModoActivacionUnComandoYNuevaSesion) {
  v.seguridad.negados = {20003};
  // Name with which the next login succeeds; the new session that ends the mode takes it from
  // here.
  v.seguridad.logins = {QStringLiteral("ana")};
  frmMain f(contexto);
  f.show();
  // Enabled by hand because the refused right leaves the button disabled and a click would do
  // nothing.
  f.cinta()->habilitarComando(20003, true);
  EstadoComandos::establecerModoActivacionPermisos(true);
  v.log.clear();
  QTest::mouseClick(boton(f, 20003), Qt::LeftButton);
  atender();
  // Refused without a second box (the check's offer was declined), the mode
  // ended, the user logged in again and got a fresh ribbon.
  EXPECT_FALSE(EstadoComandos::ModoActivacionPermisos());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Operación Finalizada"));
  EXPECT_TRUE(v.log.contains(QStringLiteral("login ana")));
  EXPECT_FALSE(v.log.contains(QStringLiteral("ficha 6")));
  EXPECT_TRUE(f.isVisible());
  // Looked up again on the new ribbon: the forced enabling was lost with the old one, and the
  // right is still refused.
  EXPECT_FALSE(f.cinta()->botones(20003).value(0)->isEnabled());
}

TEST_F(VentanaPrincipal, LatchDeControlConLaCombinacionExacta) {
  frmMain f(contexto);
  f.show();
  QWidget* foco = f.cinta()->botones(20001).value(0);
  // The modifier is given explicitly because the latch compares the modifiers of the event, not
  // just the key.
  QTest::keyPress(foco, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_TRUE(EstadoComandos::TeclaControl());
  QTest::keyRelease(foco, Qt::Key_Control);
  EXPECT_FALSE(EstadoComandos::TeclaControl());
  QTest::keyPress(foco, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
  // The match is exact: with a combination of 2, adding Shift gives 3 and the latch stays off,
  // even though Control is included.
  EXPECT_FALSE(EstadoComandos::TeclaControl());
  // The latch is shared state outside the window, so the key is released before the next test.
  QTest::keyRelease(foco, Qt::Key_Control);
}

TEST_F(VentanaPrincipal, PrimeraActivacionUnaSolaVez) {
  frmMain f(contexto);
  // Creating the window is not enough; the first activation comes with the first show, and hiding
  // and showing again does not repeat it.
  EXPECT_FALSE(v.log.contains(QStringLiteral("primeraActivacion")));
  f.show();
  f.hide();
  f.show();
  EXPECT_TRUE(f.YaActivada());
  EXPECT_EQ(v.log.count(QStringLiteral("primeraActivacion")), 1);
}

TEST_F(VentanaPrincipal, CerrarSesionYEntrarOtroUsuario) {
  v.seguridad.negados = {20003};
  frmMain f(contexto);
  f.show();
  EXPECT_FALSE(f.cinta()->botones(20003).value(0)->isEnabled());
  // Granted before the new login, so the button turning enabled further down proves that the
  // ribbon was rebuilt with the rights in force at that moment.
  v.seguridad.negados.clear();
  v.seguridad.logins = {QStringLiteral("luis")};
  v.log.clear();
  // The backstage has to be open for its log-out button to receive the click.
  f.cinta()->abrirBackstage(true);
  QTest::mouseClick(f.cinta()->backstage()->botonComando(kComandoCerrarSesion), Qt::LeftButton);
  atender();
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("luis"));
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.timer()->isActive());
  // A new start page for the new user, and a ribbon built for his rights.
  EXPECT_EQ(v.contenidosCreados, 2);
  EXPECT_TRUE(f.cinta()->botones(20003).value(0)->isEnabled());
  EXPECT_EQ(f.panel(R::kPanelConexion)->property("text").toString(), QStringLiteral("LUIS"));
  // Logging out and in again keeps the program running, so its resources must not be released.
  EXPECT_FALSE(v.log.contains(QStringLiteral("liberarAplicacion")));
}

// The hub goes with the session: sales on hold that are stored nowhere yet
// are told of before a new login drops them, and "No" keeps the session,
// the hub and its sales as they were.
TEST_F(VentanaPrincipal, UnaNuevaSesionAvisaAntesDePerderLasVentasEnEspera) {
  frmMain f(contexto);
  f.show();
  f.Mostrar_PuntoDeVenta();
  // A QPointer turns null when the window is destroyed, which shows whether the hub survived each
  // answer.
  QPointer<QWidget> hub = f.VentanaPuntoDeVenta();
  ASSERT_FALSE(hub.isNull());
  UsuarioActual::establecer(QStringLiteral("ana"));
  v.ventanas.enEspera = 2;
  // The login is queued even though the first answer is "No". Its absence from the log then shows
  // that the login was never reached, and the name is still waiting for the second attempt.
  v.seguridad.logins = {QStringLiteral("luis")};
  mensajes.responder(vb::No);
  QTest::keyRelease(&f, Qt::Key_F8);
  atender();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("2 venta(s) en espera"))) << mensajes.ultima().texto.toStdString();
  // The second button is the default, so pressing Enter without reading keeps the sales.
  EXPECT_TRUE(mensajes.ultima().estilo & vb::DefaultButton2);
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ana"));
  EXPECT_FALSE(hub.isNull());
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(v.log.contains(QStringLiteral("login luis")));
  // Told and accepted: the new user logs in and the hub is gone.
  mensajes.responder(vb::Yes);
  QTest::keyRelease(&f, Qt::Key_F8);
  atender();
  // Messages add up, since the list is not cleared: one for the refusal and one for the
  // acceptance. The last login, with nothing on hold, must leave the count at two.
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("luis"));
  EXPECT_TRUE(hub.isNull());
  // Nothing on hold: nothing is asked.
  f.Mostrar_PuntoDeVenta();
  v.ventanas.enEspera = 0;
  v.seguridad.logins = {QStringLiteral("ana")};
  QTest::keyRelease(&f, Qt::Key_F8);
  atender();
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ana"));
}

// Leaving the program drops the hub's sales on hold as a new login does:
// the user is asked first; "No" keeps the program, the hub and its sales.
// Accepted once for a new login, a cancelled login ends the program
// without asking again.
TEST_F(VentanaPrincipal, SalirDelProgramaAvisaAntesDePerderLasVentasEnEspera) {
  {
    frmMain f(contexto);
    f.show();
    f.Mostrar_PuntoDeVenta();
    QPointer<QWidget> hub = f.VentanaPuntoDeVenta();
    ASSERT_FALSE(hub.isNull());
    v.ventanas.enEspera = 3;
    v.log.clear();
    mensajes.responder(vb::No);
    // close() returns false when the window rejects the close event, which is how "No" stops the
    // exit.
    EXPECT_FALSE(f.close());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("3 venta(s) en espera")))
        << mensajes.ultima().texto.toStdString();
    // The text names leaving the program as the reason.
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("sale del programa")));
    EXPECT_TRUE(mensajes.ultima().estilo & vb::DefaultButton2);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(hub.isNull());
    // The question comes before anything is released, so a refusal has nothing to undo.
    EXPECT_FALSE(v.log.contains(QStringLiteral("liberarAplicacion")));
    mensajes.responder(vb::Yes);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(mensajes.preguntas().size(), 2u);
    EXPECT_TRUE(v.log.contains(QStringLiteral("liberarAplicacion")));
  }
  {
    mensajes.limpiar();
    frmMain f(contexto);
    f.show();
    f.Mostrar_PuntoDeVenta();
    v.ventanas.enEspera = 1;
    // An empty name plays a login that the user cancels, which makes the window end the program.
    v.seguridad.logins = {QString()};
    v.log.clear();
    mensajes.responder(vb::Yes);
    QTest::keyRelease(&f, Qt::Key_F8);
    atender();
    EXPECT_EQ(mensajes.preguntas().size(), 1u) << "asked once, for the new login";
    EXPECT_TRUE(v.log.contains(QStringLiteral("liberarAplicacion")));
  }
  {
    // Nothing on hold: nothing is asked.
    mensajes.limpiar();
    frmMain f(contexto);
    f.show();
    f.Mostrar_PuntoDeVenta();
    v.ventanas.enEspera = 0;
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST_F(VentanaPrincipal, CancelarElLoginTerminaElPrograma) {
  // The same ending is reached along two paths, F8 and the start-screen loop. No login is queued
  // in either, so the fake one counts as cancelled.
  for (bool conPantalla : {false, true}) {
    v.log.clear();
    frmMain f(contexto);
    f.show();
    if (conPantalla) {
      // A start screen runs; after it the login is cancelled.
      f.establecerFichaInicio(18);
      f.IniciarAT();
    } else {
      QTest::keyRelease(&f, Qt::Key_F8);
      atender();
    }
    EXPECT_FALSE(f.isVisible()) << conPantalla;
    // Counts instead of just searching: closing the window and ending the session both lead here,
    // and the release must happen once.
    EXPECT_EQ(v.log.count(QStringLiteral("liberarAplicacion")), 1) << conPantalla;
    EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
    EXPECT_EQ(f.FichaInicio(), -1);
    // The cancelled login left no current user, so the shared state is put back before the next
    // round.
    VecinosFalsos::reiniciarEstado();
  }
}

TEST_F(VentanaPrincipal, PantallaDeInicioHastaQueUnGrupoNoTenga) {
  frmMain f(contexto);
  v.log.clear();
  // The first user's group starts in the point of sale; the next login is
  // again such a user, then one whose group has no start screen.
  v.seguridad.logins = {QStringLiteral("caja1"), QStringLiteral("admin")};
  // One value per login: caja1 takes 18 and goes back to the start screen, admin takes -1 and
  // leaves the loop for the main window.
  pantallas = {18, -1};
  // The first screen is set directly, as no login has happened yet to take one from the queue.
  f.establecerFichaInicio(18);
  f.IniciarAT();
  // Keeps only the cards and the logins, because refreshes and other entries are also logged in
  // between.
  QStringList pasos;
  for (const QString& l : v.log)
    if (l.startsWith(QStringLiteral("ficha")) || l.startsWith(QStringLiteral("login"))) pasos << l;
  EXPECT_EQ(pasos, (QStringList{QStringLiteral("ficha 18"), QStringLiteral("login caja1"), QStringLiteral("ficha 18"),
                                QStringLiteral("login admin")}));
  // The start cards have no owner.
  for (const PeticionFicha& p : v.fichas.peticiones) EXPECT_EQ(p.padre, nullptr);
  EXPECT_TRUE(f.isVisible());
  // Both marks of the loop must be undone at its end, or the window would go on as if a start
  // screen were pending.
  EXPECT_FALSE(f.EnInicioAT());
  EXPECT_EQ(f.FichaInicio(), -1);
  EXPECT_FALSE(v.log.contains(QStringLiteral("liberarAplicacion")));
}

TEST_F(VentanaPrincipal, PuntoDeVentaUnoSoloSinDuenoYCerradoConLaVentana) {
  frmMain f(contexto);
  f.show();
  f.Mostrar_PuntoDeVenta();
  QPointer<QWidget> hub = f.VentanaPuntoDeVenta();
  ASSERT_FALSE(hub.isNull());
  EXPECT_TRUE(hub->isVisible());
  EXPECT_TRUE(hub->isWindow());
  // With no parent the hub is independent of the main window, so Qt will not destroy it along with
  // it; the window has to do that itself.
  EXPECT_EQ(hub->parentWidget(), nullptr);
  EXPECT_FALSE(hub->isModal());
  // A second request brings back the existing hub, so the counter stays at one.
  f.Mostrar_PuntoDeVenta();
  EXPECT_EQ(v.ventanas.hubsCreados, 1);
  EXPECT_EQ(f.VentanaPuntoDeVenta(), hub.data());
  f.CerrarFormularioPrincipal();
  // Checked without running events first: the hub must be gone by the time the call returns, not
  // at some later deferred deletion.
  EXPECT_TRUE(hub.isNull());
}

TEST_F(VentanaPrincipal, EnModoActivacionElPuntoDeVentaEsModalYDeLaVentana) {
  frmMain f(contexto);
  f.show();
  EstadoComandos::establecerModoActivacionPermisos(true);
  f.Mostrar_PuntoDeVenta();
  QWidget* hub = f.VentanaPuntoDeVenta();
  ASSERT_NE(hub, nullptr);
  // In this mode the main window is the parent and the hub is modal. It is still a window of its
  // own, not a control embedded in its parent.
  EXPECT_EQ(hub->parentWidget(), &f);
  EXPECT_TRUE(hub->isWindow());
  EXPECT_NE(hub->windowModality(), Qt::NonModal);
}

TEST_F(VentanaPrincipal, SalirDesdeElBackstageDescargaYLiberaUnaVez) {
  // Created on the heap so that the closed window can still be examined, and closed a second time,
  // before it is deleted at the end.
  auto* f = new frmMain(contexto);
  f->show();
  f->Mostrar_PuntoDeVenta();
  auto* pagina = new QLabel(QStringLiteral("seguridad"));
  // Hands the label over to the backstage; the test does not delete it and only watches that the
  // exit does.
  f->cinta()->backstage()->establecerPagina(kPaginaSeguridad, pagina);
  QPointer<QWidget> hub = f->VentanaPuntoDeVenta();
  QPointer<QLabel> vigilada = pagina;
  v.log.clear();
  f->cinta()->abrirBackstage(true);
  QTest::mouseClick(f->cinta()->backstage()->botonComando(kComandoSalir), Qt::LeftButton);
  atender();
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->timer()->isActive());
  EXPECT_TRUE(hub.isNull());
  EXPECT_TRUE(vigilada.isNull());
  // Comparing the whole log also shows that no refresh ran during the exit.
  EXPECT_EQ(v.log, QStringList{QStringLiteral("liberarAplicacion")});
  EXPECT_TRUE(mensajes.preguntas().empty());
  f->close();
  // Closing a window that has already been unloaded must not release the application again.
  EXPECT_EQ(v.log.count(QStringLiteral("liberarAplicacion")), 1);
  delete f;
}

TEST_F(VentanaPrincipal, PaginasDelBackstageSeHospedanDeNuevoEnCadaCarga) {
  std::vector<qint32> pedidas;
  // Captures pedidas by reference, so the vector is declared before the window and outlives it.
  contexto.crearPaginaBackstage = [&](qint32 pagina, BarraCinta*) -> QWidget* {
    pedidas.push_back(pagina);
    // A page may be unavailable. The window then hosts nothing for that id and goes on with the
    // rest.
    if (pagina == kPaginaConexionVCloud) return nullptr;
    return new QLabel(QStringLiteral("pagina %1").arg(pagina));
  };
  frmMain f(contexto);
  VistaBackstage* b = f.cinta()->backstage();
  EXPECT_EQ(pedidas, (std::vector<qint32>{kPaginaSeguridad, kPaginaBaseDeDatos, kPaginaConexionVCloud, kPaginaOpciones}));
  QPointer<QWidget> seguridad = b->ventanaPagina(kPaginaSeguridad);
  ASSERT_FALSE(seguridad.isNull());
  EXPECT_EQ(b->ventanaPagina(kPaginaConexionVCloud), nullptr);
  f.CerrarFormularios();
  // Needed before the check, as the pages may be waiting for deferred deletion.
  atender();
  EXPECT_TRUE(seguridad.isNull());
  for (qint32 p : {kPaginaSeguridad, kPaginaBaseDeDatos, kPaginaOpciones}) EXPECT_EQ(b->ventanaPagina(p), nullptr);
  // A reload (after a login or a company change) makes them anew.
  f.RecargarVentana();
  // Four requests when the window was created and four on the reload; the page that came back null
  // is asked for again.
  EXPECT_EQ(pedidas.size(), 8u);
  EXPECT_NE(b->ventanaPagina(kPaginaSeguridad), nullptr);
}

TEST_F(VentanaPrincipal, DisposicionGuardadaMinimizadaVuelveMaximizada) {
  {
    frmMain f(contexto);
    f.show();
    f.setGeometry(40, 50, 1900, 900);
    // Closing stores the size and state that the next window starts from.
    f.close();
  }
  QVariant estado;
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_GetValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"),
                                                        QStringLiteral("Ventanas"), QStringLiteral("frmMain2_Estado"),
                                                        estado, eNumerico, ValorAusente::marcador(),
                                                        HKEY_CURRENT_USER));
  // 0 is the stored value for a normal window, neither minimised nor maximised.
  EXPECT_EQ(estado.toInt(), 0);
  {
    frmMain f(contexto);
    EXPECT_FALSE(f.isMaximized());
    // The size comes back as it was, even where it is wider than the smallest supported screen.
    EXPECT_EQ(f.size(), QSize(1900, 900));
  }
  // Writes 1, the value for a minimised window, straight into the store. The next window must open
  // maximised rather than out of sight.
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"),
                                                        QStringLiteral("Ventanas"), QStringLiteral("frmMain2_Estado"),
                                                        1, eNumerico, HKEY_CURRENT_USER));
  frmMain f(contexto);
  EXPECT_TRUE(f.isMaximized());
}

// The window on a database made from the shipped scripts. The statements it
// runs are checked on every engine with the rules; the embedded one is
// enough here.
class VentanaPrincipalConBase : public PruebaConEntorno {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base.abrir()) << base.error().toStdString();
    ASSERT_TRUE(crearEsquemaDePrueba(base.db(), MotorPrueba::SQLite));
    // Handed over once the schema exists, so a window created by a test finds its tables.
    db_.Conexion(base.db());
  }
  // Releases the connection before the members are destroyed and the database goes with them.
  void TearDown() override { db_.Conexion(QSqlDatabase()); }
  VecinosFalsos v;
  MensajesGuionados mensajes;
  BaseDePruebas base{MotorPrueba::SQLite};
  clsDB db_;
};

TEST_F(VentanaPrincipalConBase, CombinacionDeControlConShift) {
  // Must be stored before the window is created, because the combination is already 3 right after
  // construction.
  ASSERT_TRUE(db_.Set_Variable(R::kVariableControlShift, 1, QString(), 1));
  ContextoVentanaPrincipal c;
  c.db = &db_;
  c.liberarAplicacion = [] {};
  frmMain f(c);
  EXPECT_EQ(f.CombinacionControl(), 3);
  f.show();
  QTest::keyPress(&f, Qt::Key_Control, Qt::ControlModifier);
  // Control alone gives 2 and the combination is now 3, so the key that worked by default no
  // longer sets the latch.
  EXPECT_FALSE(EstadoComandos::TeclaControl());
  QTest::keyRelease(&f, Qt::Key_Control);
  QTest::keyPress(&f, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(EstadoComandos::TeclaControl());
  QTest::keyRelease(&f, Qt::Key_Control);
  EXPECT_FALSE(EstadoComandos::TeclaControl());
  // Shift pressed last, with Control held, sets it as well.
  QTest::keyPress(&f, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(EstadoComandos::TeclaControl());
  // Releasing Control clears the latch, so the next test does not start with it set.
  QTest::keyRelease(&f, Qt::Key_Control);
}

// The System Options window hosted as a backstage page needs its stores.
TEST_F(VentanaPrincipalConBase, PaginaDeOpcionesSoloConSuDerecho) {
  // Tables of later parts that the option pages fill their lists from.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DROP TABLE IF EXISTS Depositos")));
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Depositos (idDeposito VARCHAR(12) NOT NULL PRIMARY KEY)")));
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS MascarasServicios (idMascara INT NOT NULL PRIMARY KEY, Descripcion VARCHAR(50) NULL)")));
  // Declared before the station and the options manager, which are built on it, and therefore
  // destroyed after them.
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("CAJA-01"));
  clsOpcionManager opciones(zel);
  ContextoVentanaPrincipal c;
  c.zel = &zel;
  c.db = &db_;
  c.estacion = &estacion;
  c.opciones = &opciones;
  c.liberarAplicacion = [] {};
  for (bool concedido : {true, false}) {
    // The rights are set before the window exists, since the page is created or left out during
    // its construction.
    v.seguridad.negados.clear();
    if (!concedido) v.seguridad.negados.insert(frmOpciones::kPermisoVentana);
    frmMain f(c);
    VistaBackstage* b = f.cinta()->backstage();
    EXPECT_EQ(b->botonPagina(kPaginaOpciones)->isEnabled(), concedido);
    // The cast gives null both when there is no page and when it is of another type, so one
    // comparison covers both rights.
    EXPECT_EQ(qobject_cast<frmOpciones*>(b->ventanaPagina(kPaginaOpciones)) != nullptr, concedido);
  }
}

// A report row of the ribbon runs its report in preview, with no values:
// the report asks its own data. Without the report service the user is
// told.
TEST_F(VentanaPrincipal, UnReporteDelMenuSeCorreEnVistaPrevia) {
  // Records each request in place of printing it, and lets the test switch the service off halfway
  // through.
  struct Reportes : IServicioReportes {
    bool disponible = true;
    std::vector<Solicitud> pedidas;
    bool Disponible() const override { return disponible; }
    bool Reporte(const Solicitud& s) override {
      pedidas.push_back(s);
      return true;
    }
  } reportes;
  // Installs the fake for the length of this test; reportes is declared first and so outlives the
  // installation.
  InstalacionTemporal<IServicioReportes> instalado(reportes);
  frmMain f(contexto);
  f.Reporte(47, QStringLiteral("Articulos vendidos"));
  ASSERT_EQ(reportes.pedidas.size(), 1u);
  EXPECT_EQ(reportes.pedidas[0].Numero, 47);
  EXPECT_EQ(reportes.pedidas[0].Titulo, QStringLiteral("Articulos vendidos"));
  EXPECT_TRUE(reportes.pedidas[0].VistaPrevia);
  // Empty parameters are what leaves the report to ask for its own data.
  EXPECT_TRUE(reportes.pedidas[0].Parametros.Vacio());
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The service stays installed but says it is not available, and the window must treat that as
  // having none: no second request, just the message.
  reportes.disponible = false;
  f.Reporte(47, QStringLiteral("Articulos vendidos"));
  EXPECT_EQ(reportes.pedidas.size(), 1u);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QString::fromUtf8("El reporte \"Articulos vendidos\" no está disponible en esta instalación."));
}

}  // namespace
