/*
 * Runs the point-of-sale hub: it builds the slot and task buttons, opens or resumes one sale
 * window per slot and lists recent sales. Buttons and keys meet in the same methods, mMostrarFicha
 * for the slots and EjecutarTarea for F11 and F12. ventanas_ is the shared state: a non-null entry
 * means a taken slot, and the labels, the on-hold count and the freeing of slots all read it. A
 * slot window runs inside exec, and RefrescarEstado follows its return, frees finished slots and
 * reloads the list. Closing goes through Cerrar, which only hides the hub, so the slot windows
 * live on.
 */
#include "pos/ui/frmPuntoDeVenta.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosFichas.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosVentanasModulos.h"
#include "campos/AjustesCampos.h"
#include "cambios/UsuarioActual.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/FabricaFichas.h"
#include "fiscal/EmisionesPendientesVenta.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"
#include "ui/DialogoOpciones.h"
#include "pos/ui/IVentanaRanuraPos.h"

namespace {
QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

// The function-local static is built on first use, so a factory can be installed at any point of
// start-up. It stays empty until then.
frmPuntoDeVenta::FabricaRanura& fabricaPrograma() {
  static frmPuntoDeVenta::FabricaRanura f;
  return f;
}

bool permisoSilencioso(qint32 permiso) {
  // The hub's rights sit in the program's own permission tree.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), false, false);
}
}  // namespace

void frmPuntoDeVenta::InstalarFabricaRanuras(FabricaRanura fabrica) { fabricaPrograma() = std::move(fabrica); }

// An empty fabrica falls back to the program-wide factory, copied here, so one installed later
// does not reach a hub that already exists. The event filter goes on near the end because
// findChildren sees only the controls made by then.
frmPuntoDeVenta::frmPuntoDeVenta(FabricaRanura fabrica, clsDB* db, QWidget* parent)
    : FichaRegistro(parent), fabrica_(fabrica ? std::move(fabrica) : fabricaPrograma()), db_(db) {
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermiso));
  auto* raiz = new QVBoxLayout(this);
  auto* ranuras = new QGridLayout;
  // Arrays count from 0 and slots from 1: i = 0 makes cmbPos1 and lblEstado1, and its click opens
  // slot 1.
  for (int i = 0; i < PuntoDeVenta::kRanuras; ++i) {
    auto* b = new QPushButton(QString::number(i + 1), this);
    b->setObjectName(QStringLiteral("cmbPos%1").arg(i + 1));
    b->setMinimumHeight(48);
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lblEstado%1").arg(i + 1));
    l->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the background colour that pintarEstado puts in its
    // palette.
    l->setAutoFillBackground(true);
    ranuras->addWidget(b, 0, i);
    ranuras->addWidget(l, 1, i);
    pos_[static_cast<size_t>(i)] = b;
    estado_[static_cast<size_t>(i)] = l;
    connect(b, &QPushButton::clicked, this, [this, i] { mMostrarFicha(i + 1); });
  }
  raiz->addLayout(ranuras);
  auto* tareas = new QHBoxLayout;
  // Buttons 0 and 1 get their captions further down, from the workstation's layout; 2 and 3 have
  // fixed ones.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("bTarea%1").arg(i));
    tareas->addWidget(b);
    tarea_[static_cast<size_t>(i)] = b;
  }
  tarea_[2]->setText(QStringLiteral("&Gaveta"));
  tarea_[3]->setText(QStringLiteral("&Caja"));
  connect(tarea_[0], &QPushButton::clicked, this, [this] { EjecutarTarea(0); });
  connect(tarea_[1], &QPushButton::clicked, this, [this] { EjecutarTarea(1); });
  connect(tarea_[2], &QPushButton::clicked, this, &frmPuntoDeVenta::AbrirGaveta);
  connect(tarea_[3], &QPushButton::clicked, this, &frmPuntoDeVenta::AbrirCaja);
  cerrar_ = new QPushButton(this);
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  cerrar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("128"));
  connect(cerrar_, &QPushButton::clicked, this, [this] { Cerrar(); });
  tareas->addWidget(cerrar_);
  raiz->addLayout(tareas);
  etiqueta_ = new QLabel(this);
  etiqueta_->setObjectName(QStringLiteral("Label1"));
  etiqueta_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("35193"));
  raiz->addWidget(etiqueta_);
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("rpVenta"));
  lista_->setRootIsDecorated(false);
  lista_->setSelectionMode(QAbstractItemView::NoSelection);
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Monto"), QStringLiteral("Vendedor"),
                           QStringLiteral("Fecha/Hora"), QStringLiteral("Anul")});
  const int anchos[] = {120, 100, 120, 100, 50};
  for (int c = 0; c < 5; ++c) lista_->setColumnWidth(c, anchos[c]);
  lista_->header()->setSectionResizeMode(0, QHeaderView::Fixed);
  lista_->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  lista_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  raiz->addWidget(lista_);
  vacia_ = new QLabel(this);
  vacia_->setObjectName(QStringLiteral("lblListaVacia"));
  vacia_->setWordWrap(true);
  raiz->addWidget(vacia_);

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  disposiciones_ = PuntoDeVenta::CargarDisposiciones();
  for (int b = 0; b < 2; ++b)
    tarea_[static_cast<size_t>(b)]->setText(
        PuntoDeVenta::CaptionTarea(b, disposiciones_.tarea[static_cast<size_t>(b)]));
  setWindowTitle(Seguridad::NombreProducto() + QStringLiteral(" - ") + cadena(20033));
  DejarRegistro(false);
  PermisoOK(permisoSilencioso(kPermiso));
  PermitirEdicion(true);
  PermitirAgregar(true);
  PermitirEliminar(true);
  // Both rights are read once, so a change made while the hub exists is not seen by LlenarLista or
  // by F8.
  permisoLista_ = permisoSilencioso(PuntoDeVenta::kPermisoLista);
  permiso411_ = permisoSilencioso(PuntoDeVenta::kPermisoF8);
  // The hub sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // No slot has a window yet, so the labels all start as free.
  for (int i = 1; i <= PuntoDeVenta::kRanuras; ++i) pintarEstado(i);
}

// The factory is given no parent for the slot windows, so Qt would not delete them with the hub.
// precios_ is a QPointer: if that window has already gone it is null, and the delete does nothing.
frmPuntoDeVenta::~frmPuntoDeVenta() {
  for (int i = 1; i <= PuntoDeVenta::kRanuras; ++i) liberar(i);
  delete precios_.data();
}

clsDB* frmPuntoDeVenta::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

// An identifier set through EstablecerEstacion wins even when it is an empty string, because the
// optional then holds a value.
QString frmPuntoDeVenta::estacion() const {
  if (estacion_) return *estacion_;
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws ? ws->idWS() : QString();
}

IVentanaRanuraPos* frmPuntoDeVenta::VentanaRanura(int ranura) const {
  if (ranura < 1 || ranura > PuntoDeVenta::kRanuras) return nullptr;
  return ventanas_[static_cast<size_t>(ranura - 1)];
}

void frmPuntoDeVenta::pitido() {
  if (pitido_)
    pitido_();
  else
    QApplication::beep();
}

// The entry is cleared before the delete, so code that comes back into the hub during the
// destruction, such as a refresh on activation, finds a free slot and not a dangling pointer.
void frmPuntoDeVenta::liberar(int ranura) {
  IVentanaRanuraPos*& v = ventanas_[static_cast<size_t>(ranura - 1)];
  if (!v) return;
  IVentanaRanuraPos* ventana = v;
  v = nullptr;
  delete ventana;
}

// Taken means only that the slot has a window, whether or not that window holds a sale: red with
// white text for taken, green with black for free.
void frmPuntoDeVenta::pintarEstado(int ranura) {
  QLabel* l = estado_[static_cast<size_t>(ranura - 1)];
  const bool ocupada = VentanaRanura(ranura) != nullptr;
  l->setText(cadena(ocupada ? 35148 : 35147));
  QPalette p = l->palette();
  p.setColor(QPalette::Window, ocupada ? QColor(255, 0, 0) : QColor(0, 255, 0));
  p.setColor(QPalette::WindowText, ocupada ? QColor(255, 255, 255) : QColor(0, 0, 0));
  l->setPalette(p);
}

void frmPuntoDeVenta::mostrarSinAcceso(const QString& titulo) {
  ServicioMensajes::MsgBox(cadena(10006), vb::Exclamation, titulo);
}

// True means a new window was shown; resuming one gives false. For example, key 2 on a free slot
// builds a window, keeps it in ventanas_[1] and returns true; if its sale stays on hold, key 2
// again shows the same window and returns false.
bool frmPuntoDeVenta::mMostrarFicha(int ranura) {
  if (ranura < 1 || ranura > PuntoDeVenta::kRanuras) {
    pitido();
    return false;
  }
  const size_t i = static_cast<size_t>(ranura - 1);
  if (IVentanaRanuraPos* v = ventanas_[i]) {
    FichaRegistro* f = v->VentanaFicha();
    if (!f->PermisoOK()) {
      mostrarSinAcceso(f->windowTitle());
    } else {
      v->ValoresAgruparOrdenar();
      f->exec();
    }
    // This may delete the window that has just been hidden, so v and f must not be used after it.
    RefrescarEstado();
    return false;
  }
  // Before the first sale of this run: what the till left without its
  // fiscal document when it stopped is told and issued.
  if (!emisionesRevisadas_) {
    // Set before the work, so a slot opened while it runs does not start it a second time.
    emisionesRevisadas_ = true;
    if (clsDB* base = db()) EmisionesPendientesVenta(*base).Completar(estacion());
  }
  const bool touch = disposiciones_.EsTouch(ranura);
  IVentanaRanuraPos* v = fabrica_ ? fabrica_(ranura, touch, nullptr) : nullptr;
  if (!v) {
    ServicioMensajes::MsgBox(cadena(touch ? 61500 : 61501), vb::Exclamation, windowTitle());
    return false;
  }
  FichaRegistro* f = v->VentanaFicha();
  // Stored before the checks, because liberar finds the window to delete through its slot.
  ventanas_[i] = v;
  // A window that cannot be used is never kept: the slot stays free
  // instead of showing a sale on hold that does not exist.
  if (!f->PermisoOK()) {
    mostrarSinAcceso(f->windowTitle());
    liberar(ranura);
    RefrescarEstado();
    return false;
  }
  // Keyboard windows carry the slot in their title, so slot 2 ends in " (2)"; touch windows keep
  // theirs as it is.
  if (!touch) f->setWindowTitle(f->windowTitle() + QStringLiteral(" (") + QString::number(ranura) + QStringLiteral(")"));
  if (!f->LlenarCodigo()) {
    liberar(ranura);
    RefrescarEstado();
    return false;
  }
  // The slot number joins the tag, so the same kind of window has a different tag in each slot.
  // This comes before CargarVentana, which is handed the tagged window.
  f->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag,
                 ZelC_ConfiguracionesVentana::Tag(f) + QStringLiteral("_") + QString::number(ranura));
  if (!touch) ZelC_ConfiguracionesVentana::CargarVentana(f);
  // exec does not return until the window is done, so the label has to turn to taken first.
  pintarEstado(ranura);
  f->exec();
  RefrescarEstado();
  return true;
}

void frmPuntoDeVenta::RefrescarEstado() {
  // The visibility test matters because this also runs when the hub is activated: a window still
  // on screen may be inside its own exec and must not be deleted, even with no sale in it.
  for (int r = 1; r <= PuntoDeVenta::kRanuras; ++r) {
    // A hidden window that holds no sale (its sale finished and the window
    // cleared for the next one, then closed) is nothing on hold: the slot
    // is free again.
    if (IVentanaRanuraPos* v = VentanaRanura(r);
        v && (!v->Cargado() || (v->VentanaSinVenta() && !v->VentanaFicha()->isVisible())))
      liberar(r);
    pintarEstado(r);
  }
  LlenarLista();
}

// Counts fewer slots than the red labels may show: with three windows open and one sale on hold,
// the result is 1.
qint32 frmPuntoDeVenta::VentasEnEspera() const {
  qint32 n = 0;
  for (int r = 1; r <= PuntoDeVenta::kRanuras; ++r)
    if (IVentanaRanuraPos* v = VentanaRanura(r); v && v->Cargado() && v->VentaEnEspera()) ++n;
  return n;
}

// The list is emptied first, so a refusal or a failed read leaves no old rows behind. A missing
// right has its own text; no database, a failed query and no sales share the other.
bool frmPuntoDeVenta::LlenarLista() {
  lista_->clear();
  if (!permisoLista_) {
    vacia_->setText(cadena(61505));
    vacia_->setVisible(true);
    return false;
  }
  vacia_->setText(cadena(61506));
  clsDB* base = db();
  if (!base) {
    vacia_->setVisible(true);
    return false;
  }
  auto seguridad = Servicio<ServiciosSeguridad>();
  // The sales of the branch's points of sale, whichever till saved them.
  const auto filas = PuntoDeVenta::VentasRecientes(*base, seguridad->CodigoCompania(), seguridad->SedeCompania(),
                                                   AjustesCampos().sDefaultMascaraMoneda);
  // A null result is a query that failed; an empty one ran and found nothing, which still returns
  // true below.
  if (!filas) {
    vacia_->setVisible(true);
    return false;
  }
  for (const auto& f : *filas) {
    auto* item = new QTreeWidgetItem(lista_, {f.codigo, f.total, f.usuario, f.fecha, f.anulado});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Hides the label again once there are rows, since an earlier refill may have shown it.
  vacia_->setVisible(filas->empty());
  if (lista_->topLevelItemCount() > 0) lista_->scrollToItem(lista_->topLevelItem(0));
  return true;
}

// True means the card was dealt with here, even if access was refused; false tells EjecutarTarea
// to open it as an ordinary card.
bool frmPuntoDeVenta::MostrarFichaPOS(qint32 ficha) {
  if (ficha != PuntoDeVenta::kFichaPrecios) {
    pitido();
    return false;
  }
  // If the kept window has been destroyed elsewhere, the QPointer is null and a new one is built
  // below.
  if (precios_) {
    if (!precios_->PermisoOK())
      mostrarSinAcceso(precios_->windowTitle());
    else
      precios_->exec();
    return true;
  }
  FichaRegistro* f = FabricaFichas::CrearFormFicha(ficha, 0);
  if (!f) {
    pitido();
    return false;
  }
  precios_ = f;
  if (!f->PermisoOK()) {
    mostrarSinAcceso(f->windowTitle());
    return true;
  }
  f->setWindowTitle(windowTitle() + QStringLiteral(" - ") + f->windowTitle());
  FabricaFichas::PonerPropiedad(f, "Descargar", false);
  if (f->LlenarCodigo()) f->exec();
  return true;
}

bool frmPuntoDeVenta::abrirFicha(qint32 ficha, bool infoAdic01, bool conPadre) {
  PeticionFicha p;
  p.numero = ficha;
  p.fondoTransparente = true;
  p.padre = conPadre ? this : nullptr;
  if (infoAdic01) p.extra1 = true;
  return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// The web task has no card and goes to its own menu. Any other task is turned into a card number,
// tried first as a window the hub keeps and then opened through the card service.
void frmPuntoDeVenta::EjecutarTarea(int boton) {
  const qint32 t = disposiciones_.tarea[static_cast<size_t>(boton)];
  if (t == PuntoDeVenta::kTareaVelmoraWeb) {
    ReportarServidor();
    return;
  }
  const qint32 ficha = PuntoDeVenta::FichaTarea(t);
  if (!MostrarFichaPOS(ficha)) abrirFicha(ficha, false, true);
}

void frmPuntoDeVenta::AbrirGaveta() { PuntoDeVenta::AbrirGavetaManual(UsuarioActual::nombre()); }

void frmPuntoDeVenta::AbrirCaja() {
  if (!FabricaFichas::Registrada(PuntoDeVenta::kFichaCaja)) {
    ServicioMensajes::MsgBox(cadena(61502), vb::Information, windowTitle());
    return;
  }
  PeticionFicha p;
  p.numero = PuntoDeVenta::kFichaCaja;
  p.fondoTransparente = true;
  p.padre = this;
  p.extra1 = PuntoDeVenta::OrigenFichaCaja();
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// value() gives an empty string past the end of the list, so callers may pass two or three options
// although the dialog takes four.
qint32 frmPuntoDeVenta::prompt(int n, const QString& titulo, const QStringList& o) {
  if (prompt_) return prompt_(n, titulo, o);
  return DialogoOpciones::PromptOpciones(false, n, 1, titulo, o.value(0), o.value(1), o.value(2), o.value(3));
}

bool frmPuntoDeVenta::lanzar(bool mostrarVentana, const QString& interruptor) {
  if (lanzador_) return lanzador_(PuntoDeVenta::ArgumentosSegundoPlano(mostrarVentana, interruptor, QString()));
  // The exchange client's launcher: the program's own executable in its
  // folder, and nothing while a transmission is running.
  return Servicio<ServiciosNube>()->EjecutarTransmisionSegundoPlano(mostrarVentana, interruptor, QString());
}

// Options 1 and 2 start the same report and differ only in whether its window is shown. Option 3
// leads to a second menu, and no choice does nothing.
void frmPuntoDeVenta::ReportarServidor() {
  const qint32 r = prompt(3, cadena(61520), {cadena(61521), cadena(61522), cadena(61523)});
  if (r == 1)
    lanzar(true, QStringLiteral("/reportarventas"));
  else if (r == 2)
    lanzar(false, QStringLiteral("/reportarventas"));
  else if (r == 3)
    ActualizarMenuBoard();
}

// Option 1 asks twice, and both questions default to their second button, so pressing Enter
// through them starts nothing.
void frmPuntoDeVenta::ActualizarMenuBoard() {
  const qint32 r = prompt(2, cadena(61524), {cadena(61525), cadena(61526)});
  if (r == 1) {
    const QString pregunta = cadena(61527) + Seguridad::NombreProducto() + cadena(61528) + QStringLiteral("\n\n") +
                             cadena(61529);
    if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::DefaultButton2 | vb::Question, cadena(61530)) != vb::Yes)
      return;
    if (ServicioMensajes::MsgBox(cadena(61531), vb::OKCancel | vb::DefaultButton2 | vb::Exclamation,
                                 cadena(61532)) != vb::OK)
      return;
    lanzar(true, QStringLiteral("/actualizarmenuboard"));
    hide();
  } else if (r == 2) {
    Servicio<ServiciosVentanasModulos>()->AbrirArchivoFueraDeLinea(this);
  }
}

// True means the key is used up. The function keys return true even when their button is disabled
// or the right is missing, so they do not travel on to a control.
bool frmPuntoDeVenta::tecla(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F11:
    case Qt::Key_F12: {
      const int b = e->key() == Qt::Key_F11 ? 0 : 1;
      if (tarea_[static_cast<size_t>(b)]->isEnabled()) {
        tarea_[static_cast<size_t>(b)]->setFocus();
        EjecutarTarea(b);
      }
      return true;
    }
    case Qt::Key_F9:
      if (tarea_[2]->isEnabled()) {
        tarea_[2]->setFocus();
        AbrirGaveta();
      }
      return true;
    case Qt::Key_F3:
      ActualizarMenuBoard();
      return true;
    case Qt::Key_F6:
      abrirFicha(53, true, false);
      return true;
    case Qt::Key_F8:
      if (permiso411_) MostrarFichaPOS(47);
      return true;
    case Qt::Key_Escape:
      // click() does nothing on a disabled button, so Escape follows the state of bCerrar.
      cerrar_->click();
      return true;
    default:
      break;
  }
  const QString t = e->text();
  // Enter and Tab carry text that is not printable, so they pass on to the focused control. Space
  // is printable: it beeps and does not press the focused button.
  if (t.isEmpty() || !t.at(0).isPrint()) return false;
  const QChar c = t.at(0);
  if (c >= QLatin1Char('1') && c <= QLatin1Char('4'))
    mMostrarFicha(c.digitValue());
  else
    pitido();
  return true;
}

bool frmPuntoDeVenta::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && tecla(static_cast<QKeyEvent*>(evento))) return true;
  return FichaRegistro::eventFilter(objeto, evento);
}

// Gets the keys typed on the hub itself and those a child ignored. The latter have already been
// through tecla, which did nothing with them, so the second pass repeats no action.
void frmPuntoDeVenta::keyPressEvent(QKeyEvent* e) {
  if (!tecla(e)) FichaRegistro::keyPressEvent(e);
}

// The event is ignored because accepting it would let Qt hide the window even after the user
// answered No in Cerrar.
void frmPuntoDeVenta::closeEvent(QCloseEvent* e) {
  e->ignore();
  Cerrar();
}

void frmPuntoDeVenta::reject() { Cerrar(); }

// A kept hub counts as having no sales at risk, since its slots outlive the hiding. Otherwise two
// sales on hold bring up the question with a 2 in it, and any answer but Yes leaves the hub open
// and returns false.
bool frmPuntoDeVenta::Cerrar() {
  const qint32 enEspera = conservado_ ? 0 : VentasEnEspera();
  if (enEspera > 0 &&
      ServicioMensajes::MsgBox(QStringLiteral("El punto de venta tiene %1 venta(s) en espera sin guardar. Si lo "
                                              "cierra se perderán.\n\n¿Desea cerrarlo?")
                                   .arg(enEspera),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return false;
  hide();
  return true;
}

// Qt sends this event on both gaining and losing activation; only the gain refreshes, to pick up
// what changed while another window was in front.
void frmPuntoDeVenta::changeEvent(QEvent* e) {
  FichaRegistro::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) RefrescarEstado();
}
