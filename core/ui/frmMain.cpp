/*
 * Runs the main window through its whole life: it builds the ribbon, backstage, start page and
 * status bar, and takes them through logout, login and closing. Construction, and each reload
 * after a login, fill the window from the injected context and the current user. Ribbon clicks and
 * function keys are queued and then passed to the dispatcher, which calls back into this window as
 * its host. A session change must hide and unload first, then log in, then reload, then show. The
 * flags for the start-screen loop, the accepted loss of sales and the finished unload keep these
 * paths from repeating each other's work.
 */
#include "ui/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVersionNumber>

#include "cambios/UsuarioActual.h"
#include "mensajes/ServicioMensajes.h"
#include "comandos/EstadoComandos.h"
#include "comandos/ReglasVentanaPrincipal.h"
#include "opciones/ui/AbrirOpcionesSistema.h"
#include "opciones/ui/PaginaOpciones.h"
#include "opciones/ui/frmOpciones.h"
#include "registro/ERegistryClassConstants.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "ui/cinta/BarraCinta.h"
#include "cinta/ReglasCinta.h"
#include "ui/cinta/VistaBackstage.h"
#include "ui/ventanas/IconosForm.h"
#include "ui/ventanas/TemasApp.h"
#include "clsZelVuzazir.h"
#include "ui/backstage/VistaPaginaInicio.h"
#include "ui/backstage/clsCanvasXAML.h"
#include "IContenidoInicio.h"
#include "ServicioVecino.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosVentanasModulos.h"
#include "FabricaContenidoInicio.h"
#include "IServicioReportes.h"

namespace {
using R = ReglasVentanaPrincipal;

QString producto() {
  const QString p = QCoreApplication::applicationName();
  return p.isEmpty() ? QStringLiteral("Velmora") : p;
}

// The window's layout in the registry section every window uses.
const QString kSeccionVentanas = QStringLiteral("Ventanas");
const QString kNombreDisposicion = QStringLiteral("frmMain2");
// These numbers are what the registry stores under "Estado", so changing one alters how layouts
// already saved are read back.
enum EstadoGuardado { kNormal = 0, kMinimizada = 1, kMaximizada = 2 };

// Reads and writes the integers of the layout under the company and product that zel names, or
// under the defaults when zel is null. The value name is the layout name plus a suffix, such as
// "frmMain2_Ancho".
struct Registro {
  QString compania = QStringLiteral("Velmora Systems");
  QString producto = QStringLiteral("Velmora");
  explicit Registro(const clsZelVuzazir* zel) {
    if (zel) {
      compania = zel->NombreCompania();
      producto = zel->NombreProducto();
    }
  }
  bool leer(const QString& nombre, int& valor) const {
    QVariant v;
    if (!ZelC_FuncionesRegistro::Registro_GetValor(compania, producto, kSeccionVentanas,
                                                   kNombreDisposicion + QLatin1Char('_') + nombre, v, eNumerico,
                                                   ValorAusente::marcador(), HKEY_CURRENT_USER))
      return false;
    // A stored value that does not convert to an integer counts as not read, so callers test the
    // result before they use valor.
    bool ok = false;
    valor = v.toInt(&ok);
    return ok;
  }
  void escribir(const QString& nombre, int valor) const {
    ZelC_FuncionesRegistro::Registro_SetValor(compania, producto, kSeccionVentanas,
                                              kNombreDisposicion + QLatin1Char('_') + nombre, valor, eNumerico,
                                              HKEY_CURRENT_USER);
  }
};
}  // namespace

frmMain::frmMain(QWidget* parent) : frmMain(ContextoVentanaPrincipal{}, parent) {}

frmMain::frmMain(const ContextoVentanaPrincipal& contexto, QWidget* parent)
    : QMainWindow(parent), contexto_(contexto), despachador_(*this) {
  setObjectName(QStringLiteral("frmMain"));
  // The window decides when the program ends (its unload), not the last
  // window that happens to close while it is hidden behind a login or a
  // start screen.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // The dispatcher checks rights through the same function the ribbon is built with, so a button
  // and its command follow one rule.
  despachador_.establecerPermiso(
      [this](qint32 comando, const QString& modulo) { return permisoSesion(comando, modulo); });

  auto* centro = new QWidget(this);
  auto* l = new QVBoxLayout(centro);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  cinta_ = new BarraCinta(centro);
  l->addWidget(cinta_);
  paginaInicio_ = new VistaPaginaInicio(centro);
  // Ignored makes the layout disregard the page's own size hints, so a large start page cannot
  // force the window to grow; the stretch of 1 then gives it the height the ribbon leaves.
  paginaInicio_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  lContenido_ = paginaInicio_->etiquetaTexto();
  lContenido_->setObjectName(QStringLiteral("lContenido"));
  l->addWidget(paginaInicio_, 1);
  // The backstage takes the content area while it is open.
  connect(cinta_, &BarraCinta::backstageVisible, paginaInicio_, &QWidget::setHidden);
  // Queued: a command may log out and rebuild the ribbon, and with it the
  // button whose click is still being delivered.
  connect(cinta_, &BarraCinta::comandoCategoria, this, &frmMain::AlEjecutarControl, Qt::QueuedConnection);
  setCentralWidget(centro);
  resize(1024, 700);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(R::kIntervaloTimer);
  connect(timer1_, &QTimer::timeout, this, &frmMain::Timer1_Timer);

  // Has to come last: it fills the ribbon, the start page and the timer created above.
  inicializar();
}

frmMain::~frmMain() {
  timer1_->stop();
  // Mostrar_PuntoDeVenta can leave the hub without a parent, so Qt's deletion of children would
  // not reach it. The QPointer is null if the window has already gone, and deleting null does
  // nothing.
  delete ventanaPuntoDeVenta_;
  delete ventanaIngresoMercancia_;
}

// ---------------------------------------------------------------- creation

void frmMain::inicializar() {
  // The theme is chosen before cargar, which applies it to the ribbon, and before the first tick,
  // which draws the start page with it.
  tema_ = contexto_.servidorVWeb ? 1 : TemasApp::TemaPredeterminado();
  IconosForm::EstablecerIconoFormulario(this);
  cargar();
  EstadoComandos::establecerTeclaControl(false);
  cargarDisposicion();
  iniciarContenido();
  combinacionControl_ = R::LeerCombinacionControl(contexto_.db);
  enInicioAT_ = false;
}

// Runs at creation and again after every RecargarVentana, so it empties the ribbon before building
// it. The theme goes last, once the new ribbon is in place.
void frmMain::cargar() {
  cinta_->limpiar();
  construirCinta();
  crearBarraDeEstado();
  TemasApp::AplicarTema(cinta_, tema_);
}

// Answers from the first source that applies: the context's own callback if there is one, then the
// security rule for the ribbon when no module is given, then the security service for a command
// within a module. The user name is read at each call, so a new login takes effect without
// registering anything again.
bool frmMain::permisoSesion(qint32 comando, const QString& modulo) const {
  if (contexto_.permiso) return contexto_.permiso(comando, modulo);
  if (modulo.isEmpty()) return ReglasCinta::permisoDeSeguridad(UsuarioActual::nombre(), comando);
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(comando, UsuarioActual::nombre(), modulo, false, false);
}

void frmMain::construirCinta() {
  cinta_->construir(cintaDeSesion());
  crearPaginasBackstage();
}

void frmMain::RecargarPestanasCinta() {
  cinta_->reconstruirPestanas(cintaDeSesion());
  TemasApp::AplicarTema(cinta_, tema_);
}

// Gathers what decides the ribbon (country, station, sale windows, user, rights) and lets
// ReglasCinta build the definition from it. The station and the database are optional; without
// them the matching members keep their defaults. Nothing is cached, so calling it again after a
// login or an option change gives a ribbon for the new state.
CintaCompleta frmMain::cintaDeSesion() {
  const typeDatosCompania compania = Servicio<ServiciosCompania>()->DatosCompania();
  EntornoCinta e;
  e.servidorVWeb = contexto_.servidorVWeb;
  e.venezuela = compania.idPais.toLower() == QLatin1String("ve");
  e.mexico = compania.idPais.compare(QLatin1String("mx"), Qt::CaseInsensitive) == 0;
  e.entornoDesarrollo = contexto_.enEntornoDesarrollo;
  e.siglasImpuesto = contexto_.siglasImpuesto.isEmpty() ? QStringLiteral("IVA") : contexto_.siglasImpuesto;
  e.usuario = UsuarioActual::nombre();
  if (contexto_.estacion) e.area = AreaVentasCinta::deEstacion(*contexto_.estacion);
  if (contexto_.db) e.ventas = VentanasVentaCinta::Leer(*contexto_.db);
  e.permiso = [this](qint32 comando) { return permisoSesion(comando, QString()); };
  e.opcionesPermitidas = permisoSesion(frmOpciones::kPermisoVentana, QString());

  CintaCompleta cinta = ReglasCinta::construir(e);
  // A second pass over the finished definition, using the check that also takes a module, which
  // the one-argument callback above cannot express.
  R::AjustarDisponibilidad(cinta, [this](qint32 c, const QString& m) { return permisoSesion(c, m); });
  return cinta;
}

void frmMain::crearPaginasBackstage() {
  VistaBackstage* b = cinta_->backstage();
  for (qint32 pagina : {kPaginaSeguridad, kPaginaBaseDeDatos, kPaginaConexionVCloud, kPaginaOpciones}) {
    // A page that still has its window keeps it. After CerrarFormularios the pages are empty, so a
    // reload creates their windows again.
    if (b->ventanaPagina(pagina)) continue;
    // The context's factory gets the first chance at each page. The options page alone has a
    // fallback here, and it needs both the options and the database.
    QWidget* w = contexto_.crearPaginaBackstage ? contexto_.crearPaginaBackstage(pagina, cinta_) : nullptr;
    if (!w && pagina == kPaginaOpciones && contexto_.opciones && contexto_.db) {
      ContextoOpciones c;
      c.zel = contexto_.zel;
      c.opciones = contexto_.opciones;
      c.db = contexto_.db;
      c.estacion = contexto_.estacion;
      auto* opciones = new frmOpciones(c);
      if (opciones->PermisoOK()) {
        // Saved options (the sale windows, the sales area) show in the
        // ribbon at once, not at the next login; after the save's own slot.
        connect(opciones, &frmOpciones::Guardado, this,
                [this] { QTimer::singleShot(0, this, [this] { RecargarPestanasCinta(); }); });
        w = opciones;
      } else {
        // Refused by its own permission check and not yet hosted by a page, the window has no
        // owner, so it is deleted here and w stays null.
        delete opciones;
      }
    }
    if (w) b->establecerPagina(pagina, w);
  }
  // Without the window there is nothing to offer on the options page.
  if (!b->ventanaPagina(kPaginaOpciones)) b->habilitarPagina(kPaginaOpciones, false);
}

void frmMain::crearBarraDeEstado() {
  QStatusBar* barra = statusBar();
  // The panes are null on the first pass. On a reload the old ones are deleted as well as removed,
  // because removeWidget only takes a widget out of the bar, and the connection text must be made
  // again for the new user.
  for (QWidget* p : {static_cast<QWidget*>(panelConexion_), static_cast<QWidget*>(panelModo_),
                     static_cast<QWidget*>(panelInformacion_), static_cast<QWidget*>(panelWeb_)}) {
    if (!p) continue;
    barra->removeWidget(p);
    delete p;
  }
  const auto nombrar = [](QWidget* w, qint32 id) {
    w->setObjectName(QStringLiteral("Panel%1").arg(id));
    w->setProperty("idPanel", id);
  };
  panelConexion_ = new QLabel(R::TextoConexion(contexto_.db, contexto_.estacion, UsuarioActual::nombre()), barra);
  nombrar(panelConexion_, R::kPanelConexion);
  panelModo_ = new QToolButton(barra);
  panelModo_->setAutoRaise(true);
  panelModo_->setText(R::TextoPanelModo(false));
  panelModo_->setToolTip(R::TooltipPanelModo());
  nombrar(panelModo_, R::kPanelModo);
  connect(panelModo_, &QToolButton::clicked, this, &frmMain::alternarModoListado);
  panelInformacion_ = new QLabel(R::TextoPanelInformacion(), barra);
  nombrar(panelInformacion_, R::kPanelInformacion);
  panelWeb_ = new QLabel(R::TextoPanelWeb(), barra);
  nombrar(panelWeb_, R::kPanelWeb);
  // Permanent, so the help texts of the buttons never hide them.
  barra->addPermanentWidget(panelConexion_, 1);
  barra->addPermanentWidget(panelModo_);
  barra->addPermanentWidget(panelInformacion_);
  barra->addPermanentWidget(panelWeb_);
  barra->setVisible(true);
}

QWidget* frmMain::panel(qint32 id) const {
  switch (id) {
    case R::kPanelConexion: return panelConexion_;
    case R::kPanelModo: return panelModo_;
    case R::kPanelInformacion: return panelInformacion_;
    case R::kPanelWeb: return panelWeb_;
    default: return nullptr;
  }
}

// The mode lives in EstadoComandos, not in the window, so the text is taken from there after the
// change.
void frmMain::alternarModoListado() {
  EstadoComandos::establecerModoListado(!EstadoComandos::ModoListado());
  panelModo_->setText(R::TextoPanelModo(EstadoComandos::ModoListado()));
}

void frmMain::iniciarContenido() {
  setWindowTitle(QString());
  contenido_ = Servicio<FabricaContenidoInicio>()->Crear();
  // Called directly so the start page has content at once, without waiting for the first interval
  // to pass. It needs contenido_, created just above.
  Timer1_Timer();
  timer1_->start();
  actualizarTitulo();
}

// Prepares both titles and shows the one that fits the window state. Version parts missing from
// the application version count as 0. With no company, version 3.2.7 gives the product name
// followed by " v3.2 RC7".
void frmMain::actualizarTitulo() {
  const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
  const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
  tituloMinimizado_ = producto();
  if (c.Descripcion.isEmpty() && c.idCompaniaSede.isEmpty()) {
    // No company chosen yet: nothing to name but the program.
    tituloCompleto_ = producto() + QStringLiteral(" v") + QString::number(v.majorVersion()) + QLatin1Char('.') +
                      QString::number(v.minorVersion()) + QStringLiteral(" RC") + QString::number(v.microVersion());
  } else {
    // Reached when either the description or the branch id is present, so the id may still be
    // empty; "DEF" then takes its place.
    tituloCompleto_ = R::TituloCompleto(c.Descripcion, c.idCompaniaSede.isEmpty() ? QStringLiteral("DEF") : c.idCompaniaSede,
                                        producto(), v.majorVersion(), v.minorVersion(), v.microVersion());
  }
  mostrarTitulo();
}

void frmMain::mostrarTitulo() { setWindowTitle(isMinimized() ? tituloMinimizado_ : tituloCompleto_); }

// ---------------------------------------------------------------- layout

void frmMain::cargarDisposicion() {
  // Restores what guardarDisposicion wrote. Without a stored state nothing is applied, and the
  // window keeps the size the constructor gave it.
  const Registro r(contexto_.zel);
  int estado = kNormal;
  if (!r.leer(QStringLiteral("Estado"), estado)) return;
  int x = 0, y = 0, ancho = 0, alto = 0;
  // The four numbers are used together or not at all, so a partly written layout or a zero size
  // cannot produce an unusable window. The geometry is set before the state, so a maximised window
  // has a normal size to return to.
  if (r.leer(QStringLiteral("Izquierda"), x) && r.leer(QStringLiteral("Arriba"), y) &&
      r.leer(QStringLiteral("Ancho"), ancho) && r.leer(QStringLiteral("Alto"), alto) && ancho > 0 && alto > 0)
    setGeometry(x, y, ancho, alto);
  // A window closed minimised would otherwise come back as a task-bar
  // button only.
  if (estado == kMinimizada || estado == kMaximizada)
    setWindowState(Qt::WindowMaximized);
  else
    setWindowState(Qt::WindowNoState);
}

void frmMain::guardarDisposicion() {
  const Registro r(contexto_.zel);
  // Minimised is tested first because a window minimised from the maximised state can report both.
  const int estado = isMinimized() ? kMinimizada : isMaximized() ? kMaximizada : kNormal;
  r.escribir(QStringLiteral("Estado"), estado);
  // Only a normal window writes its rectangle. Closing it maximised therefore leaves the last
  // normal size in the registry for a later restore.
  if (estado != kNormal) return;
  // geometry() leaves out the frame, as setGeometry does on loading, so the window does not drift
  // by the width of its frame from one run to the next.
  const QRect g = geometry();
  r.escribir(QStringLiteral("Izquierda"), g.x());
  r.escribir(QStringLiteral("Arriba"), g.y());
  r.escribir(QStringLiteral("Ancho"), g.width());
  r.escribir(QStringLiteral("Alto"), g.height());
}

// ---------------------------------------------------------------- timer

void frmMain::Timer1_Timer() {
  // Each step stands alone: one that fails never keeps the next from running.
  try {
    if (contenido_) contenido_->RefrescarContenido();
  } catch (...) {
  }
  try {
    // Kept apart from the refresh, so after a failed refresh the page is still drawn from whatever
    // the content object holds.
    if (contenido_)
      paginaInicio_->mostrar(contenido_->CanvasCompleto(tema_), clsCanvasXAML::ColorEncabezado(tema_),
                             clsCanvasXAML::Logotipo());
  } catch (...) {
  }
  if (contexto_.enEntornoDesarrollo) return;
  try {
    Servicio<ServiciosNube>()->ComprobarTransmisionAutomatica();
  } catch (...) {
  }
}

// ---------------------------------------------------------------- activation, keys

void frmMain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Later shows, such as the one after each login, stop here. The flag is set before the callback
  // runs, so a callback that hides and shows the window does not start itself again.
  if (yaActivada_) return;
  yaActivada_ = true;
  if (contexto_.trasPrimeraActivacion) contexto_.trasPrimeraActivacion(this);
}

void frmMain::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Fires both on minimising and on restoring, so the short title is replaced by the full one when
  // the window comes back.
  if (e->type() == QEvent::WindowStateChange) mostrarTitulo();
}

void frmMain::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  const int k = e->key();
  // The event of a modifier's own key press may not yet list that key among its modifiers, so the
  // key is tested as well as the flag.
  const bool control = k == Qt::Key_Control || m.testFlag(Qt::ControlModifier);
  // The latch follows the combination whichever of its keys comes last.
  if (k == Qt::Key_Control || ((k == Qt::Key_Shift || k == Qt::Key_Alt) && control)) {
    const int mascara = R::MascaraModificadores(m.testFlag(Qt::ShiftModifier) || k == Qt::Key_Shift, control,
                                                m.testFlag(Qt::AltModifier) || k == Qt::Key_Alt);
    // The match is exact: if the combination is Ctrl+Shift, pressing Shift while Ctrl is held
    // turns the latch on, and adding Alt turns it off again.
    EstadoComandos::establecerTeclaControl(mascara == combinacionControl_);
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void frmMain::keyReleaseEvent(QKeyEvent* e) {
  const int k = e->key();
  // Control is part of every combination the latch accepts, so letting it go ends the latch
  // whatever else is still held.
  if (k == Qt::Key_Control) {
    EstadoComandos::establecerTeclaControl(false);
    return;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) {
    e->accept();
    // A key held down can send repeated releases; only the real one at the end runs the command.
    if (e->isAutoRepeat()) return;
    // Turns the key code into the number of the function key: F1 gives 1 and F5 gives 5. A result
    // of 0 means the key has no command.
    const qint32 comando = R::ComandoTeclaFuncion(k - Qt::Key_F1 + 1);
    if (comando == 0) return;
    // Queued for the same reason as the ribbon's commands. The function
    // keys run the command itself; the dispatcher asks its right.
    QMetaObject::invokeMethod(
        this,
        [this, comando] {
          // A new login is the window's own operation, so it is called directly and not through
          // the dispatcher.
          if (comando == R::kReiniciarSesion)
            ReiniciarSesion();
          else
            despachador_.EjecutarComando(comando);
        },
        Qt::QueuedConnection);
    return;
  }
  QMainWindow::keyReleaseEvent(e);
}

void frmMain::Pitido() { QApplication::beep(); }

void frmMain::AlEjecutarControl(int id, const QString& categoria) {
  // Ribbon clicks are queued, so one can arrive after closeEvent has unloaded the window; it is
  // dropped.
  if (descargada_) return;
  despachador_.AlEjecutarControl(id, categoria);
}

// ---------------------------------------------------------------- commands of the window

void frmMain::Reporte(qint32 tipo, const QString& titulo) {
  if (descargada_) return;
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  if (!reportes->Disponible()) {
    ServicioMensajes::MsgBox(QStringLiteral("El reporte \"") + titulo +
                                 QStringLiteral("\" no está disponible en esta instalación."),
                             vb::Information, producto());
    return;
  }
  // A menu's report asks its own data: it takes no values.
  IServicioReportes::Solicitud s;
  // The number is narrowed to 16 bits, so tipo has to lie between -32768 and 32767 to arrive
  // unchanged.
  s.Numero = static_cast<qint16>(tipo);
  s.Titulo = titulo;
  s.VistaPrevia = true;
  reportes->Reporte(s);
}

// The global function of the same name does the work; the leading :: on that call keeps it from
// resolving to this method and calling itself. The tabs are rebuilt when it returns, whether or
// not anything was saved.
void frmMain::AbrirOpcionesSistema() {
  if (!contexto_.opciones || !contexto_.db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de opciones del sistema"));
    return;
  }
  ContextoOpciones c;
  c.zel = contexto_.zel;
  c.opciones = contexto_.opciones;
  c.db = contexto_.db;
  c.estacion = contexto_.estacion;
  ::AbrirOpcionesSistema(this, c);
  RecargarPestanasCinta();
}

// The hub is created once and kept, so opening it again brings back the same window with its sales
// on hold. If it has been destroyed meanwhile, the QPointer reads null and a new one is made.
void frmMain::Mostrar_PuntoDeVenta() {
  if (!ventanaPuntoDeVenta_) {
    QWidget* hub = Servicio<ServiciosVentanasModulos>()->CrearPuntoDeVenta();
    if (!hub) return;
    ventanaPuntoDeVenta_ = hub;
  }
  QWidget* hub = ventanaPuntoDeVenta_;
  if (EstadoComandos::ModoActivacionPermisos()) {
    // Owned by the main window and modal, so the command that ends the
    // activation mode waits for it.
    hub->setParent(this, Qt::Window);
    hub->setWindowModality(Qt::WindowModal);
    if (auto* d = qobject_cast<QDialog*>(hub))
      d->exec();
    else
      hub->show();
    return;
  }
  // Undoes what the activation mode may have left: without a parent the hub is an independent
  // window again and no longer stays above this one. setParent hides the widget, so show has to
  // follow.
  if (hub->parentWidget()) hub->setParent(nullptr, Qt::Window);
  hub->setWindowModality(Qt::NonModal);
  hub->show();
  hub->raise();
  hub->activateWindow();
}

void frmMain::CerrarFormularios() {
  // Each one alone: a window that fails to go never keeps the next one.
  for (QPointer<QWidget>* v : {&ventanaPuntoDeVenta_, &ventanaIngresoMercancia_}) {
    try {
      // Deletes the window outright, with no close event that could refuse. With the hub pointer
      // empty, VentasEnEsperaPuedenPerderse has nothing left to ask about.
      delete v->data();
    } catch (...) {
    }
    *v = nullptr;
  }
  cinta_->backstage()->cerrarPaginas();
}

// ---------------------------------------------------------------- session

void frmMain::OcultarVentana() {
  // The timer stops first, so no tick refreshes the page or checks for transmissions while the
  // session is being taken down.
  timer1_->stop();
  contenido_.reset();
  CerrarFormularios();
  // Saved before hide, while the window still has the state the user left it in.
  guardarDisposicion();
  hide();
}

// The counterpart of OcultarVentana: new content and a running timer, then the ribbon, backstage
// pages and status bar for the current user. The window stays hidden until MostrarVentana.
void frmMain::RecargarVentana() {
  iniciarContenido();
  cargar();
}

void frmMain::MostrarVentana() { show(); }

void frmMain::ReiniciarSesion() {
  // The hub goes with the session, and with it the sales on hold that are
  // stored nowhere yet: the user says first whether they may go.
  if (!VentasEnEsperaPuedenPerderse(QStringLiteral("inicia otra sesión"))) return;
  // Said once: a login cancelled now ends the program without asking again.
  perdidaAceptada_ = true;
  OcultarVentana();
  // The name is cleared before the login, so finding it empty afterwards means that nobody logged
  // in, not that the previous user is still there.
  UsuarioActual::establecer(QString());
  Servicio<ServiciosSeguridad>()->IniciarSesionUsuario();
  if (UsuarioActual::nombre().isEmpty()) {
    // Nobody logged in: the program ends; a running start-screen loop ends
    // it itself once it sees the start card gone.
    if (fichaInicio_ == -1)
      CerrarFormularioPrincipal();
    else
      fichaInicio_ = -1;
    return;
  }
  // The consent covered the session just ended; sales put on hold in the new one must be asked
  // about again.
  perdidaAceptada_ = false;
  RecargarVentana();
  fichaInicio_ = contexto_.pantallaInicioGrupo ? contexto_.pantallaInicioGrupo() : -1;
  if (fichaInicio_ == -1) {
    MostrarVentana();
    return;
  }
  // When the start-screen loop made this call, it picks up the new fichaInicio_ by itself;
  // starting IniciarAT again would nest one loop inside another at each login.
  if (enInicioAT_) return;
  IniciarAT();
}

void frmMain::IniciarAT() {
  enInicioAT_ = true;
  // Each turn opens one card and then logs in again, which sets fichaInicio_ for the next test. If
  // card 7 is followed by a user whose group has card 3, card 3 opens next; a group without a
  // card, or a cancelled login, gives -1 and ends the loop.
  while (fichaInicio_ != -1) {
    PeticionFicha p;
    p.numero = fichaInicio_;
    Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
    ReiniciarSesion();
  }
  // -1 alone does not tell a cancelled login from a group without a start card; the user name
  // does.
  if (UsuarioActual::nombre().isEmpty()) {
    CerrarFormularioPrincipal();
    return;
  }
  enInicioAT_ = false;
  MostrarVentana();
}

// ---------------------------------------------------------------- closing

void frmMain::CerrarFormularioPrincipal() { close(); }

bool frmMain::VentasEnEsperaPuedenPerderse(const QString& accion) {
  if (!ventanaPuntoDeVenta_ || perdidaAceptada_) return true;
  const qint32 enEspera = Servicio<ServiciosVentanasModulos>()->VentasEnEsperaPuntoDeVenta(ventanaPuntoDeVenta_);
  if (enEspera <= 0) return true;
  // accion completes the sentence after "Si", so it must be a verb phrase such as "sale del
  // programa". The second button, No, is the default, so pressing Enter keeps the sales.
  return ServicioMensajes::MsgBox(QStringLiteral("El punto de venta tiene %1 venta(s) en espera sin guardar. Si %2 "
                                                 "se perderán.\n\n¿Desea continuar?")
                                      .arg(enEspera)
                                      .arg(accion),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  Registro(contexto_.zel).producto) == vb::Yes;
}

void frmMain::closeEvent(QCloseEvent* e) {
  // The unloading below runs once; a later close event is simply accepted.
  if (descargada_) {
    e->accept();
    return;
  }
  // Leaving the program drops the hub's sales on hold: the user says first
  // whether they may go; "No" keeps the program running as it was.
  if (!VentasEnEsperaPuedenPerderse(QStringLiteral("sale del programa"))) {
    e->ignore();
    return;
  }
  e->accept();
  // Set before anything is unloaded, so a ribbon command or another close that arrives during the
  // steps below finds the window already finished.
  descargada_ = true;
  timer1_->stop();
  contenido_.reset();
  CerrarFormularios();
  guardarDisposicion();
  // Closing the last window does not end the program, as the constructor turned that off, so it
  // has to be ended here: by the context's callback if there is one, otherwise by leaving the
  // event loop.
  if (contexto_.liberarAplicacion) {
    contexto_.liberarAplicacion();
  } else {
    // Queued, so it also ends a program whose event loop has not started
    // yet (a start screen cancelled before the loop runs).
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  }
}
