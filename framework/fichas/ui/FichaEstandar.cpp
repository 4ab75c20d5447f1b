#include "fichas/ui/FichaEstandar.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "diseno/ui/VentanaEnPantalla.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CambiosFicha.h"
#include "fichas/ui/AreaCamposFicha.h"
#include "fichas/ui/CodigoTip.h"
#include "fichas/ui/EtiquetaMarcado.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "fichas/ui/TeclasFicha.h"
#include "fichas/ui/VigiaDisposicion.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/PulsacionesVentana.h"
#include "ui/VistaPreviaTeclas.h"
#include "ui/clsDBControles.h"
#include "ServiciosSeguridad.h"

FichaEstandar::FichaEstandar(const Definicion& definicion, QWidget* parent)
    : FichaRegistro(parent), def_(definicion) {
  setProperty(TeclasFicha::kPropiedadTag, def_.Permiso);
  Ficha(def_.Ficha);

  // Editing is only ever granted together with opening.
  const std::shared_ptr<ServiciosSeguridad> seguridadVivo = Servicio<ServiciosSeguridad>();
  ServiciosSeguridad& seguridad = *seguridadVivo;
  PermisoOK(seguridad.VerificarPermiso(def_.Permiso, QString(), QString(), false, false));
  PermitirEdicion(PermisoOK() && seguridad.VerificarPermiso(def_.Permiso + 1, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());
  CerrarAlGuardar(false);

  auto* raiz = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(TextosFichas::texto(TextosFichas::kCaptionCodigo), this);
  codigo_ = new QComboBox(this);
  codigo_->setObjectName(QStringLiteral("cmbCodigo"));
  codigo_->setEditable(true);
  codigo_->setInsertPolicy(QComboBox::NoInsert);
  codigo_->setProperty(TeclasFicha::kPropiedadTag, TextosFichas::kCaptionCodigo);
  etiqueta->setBuddy(codigo_);
  fila->addWidget(etiqueta);
  fila->addWidget(codigo_, 1);
  raiz->addLayout(fila);

  // The fields sit in a place of their own that scrolls when a long card
  // would not fit the screen.
  areaCampos_ = new AreaCamposFicha(this);
  campos_ = new QWidget;
  campos_->setObjectName(QStringLiteral("marcoCampos"));
  cambios_ = new CambiosFicha(campos_, this);
  areaCampos_->setWidget(campos_);
  // Fields a record's panels show later (a box ticked) grow the card too.
  new VigiaDisposicion(campos_, [this] {
    if (CampoMostrar() && isVisible()) crecerHastaLosCampos();
  });
  raiz->addWidget(areaCampos_, 1);
  // While the fields are hidden the hint lies under the code box; this keeps
  // its room in the layout, so that the buttons below never sit under it.
  reservaTip_ = new QWidget(this);
  reservaTip_->setObjectName(QStringLiteral("reservaTipCodigo"));
  reservaTip_->setFixedHeight(CodigoTip::AltoReservado());
  reservaTip_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  raiz->addWidget(reservaTip_);

  botonera_ = new QHBoxLayout;
  guardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  eliminar_ = new QPushButton(QStringLiteral("&Eliminar"), this);
  eliminar_->setObjectName(QStringLiteral("bEliminar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Cancelling never validates the box being left.
  cancelar_->setProperty("CausesValidation", false);
  for (QPushButton* b : {guardar_, eliminar_, cancelar_}) b->setAutoDefault(false);
  botonera_->addWidget(guardar_);
  botonera_->addWidget(eliminar_);
  botonera_->addStretch(1);
  botonera_->addWidget(cancelar_);
  raiz->addLayout(botonera_);
  // While the fields are hidden, what is left of the window's height lies
  // above the status bar, which stays at the bottom; the fields take it
  // when they show.
  raiz->addStretch(0);

  barra_ = new QStatusBar(this);
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  barra_->setProperty(TeclasFicha::kPropiedadEstilo, 1);
  barra_->setSizeGripEnabled(false);
  // The record counter keeps its own panel on the right: the help of the
  // focused box, shown on the left, never takes its place.
  registros_ = new QLabel(barra_);
  registros_->setObjectName(QStringLiteral("lblRegistros"));
  barra_->addPermanentWidget(registros_);
  raiz->addWidget(barra_);

  // The hint lies over the fields' place, outside the layout, and shows
  // only while they are hidden.
  tip_ = new EtiquetaMarcado(this);
  tip_->setObjectName(QStringLiteral("lblTipCodigo"));
  tip_->raise();

  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(eliminar_, &QPushButton::clicked, this, [this] { bEliminar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(true); });

  filtro_ = new FiltroCampos(this);
  filtro_->alValidar(codigo_, [this](QWidget*, bool& cancelar) {
    // The record of this code is on screen already (Enter loaded it).
    if (!CampoMostrar()) cmbCodigo_Validate(cancelar);
  });
  new VistaPreviaTeclas(this, [this](QKeyEvent* e) { return alPulsar(e); });
  pulsaciones_ = new PulsacionesVentana(this);
  connect(qApp, &QApplication::focusChanged, this, &FichaEstandar::alCambiarFoco);

  resize(480, 360);
  // A card grows when its fields show (after a save, a new record): its
  // bottom and its buttons stay on screen.
  VentanaEnPantalla::Instalar(this);
  local_MostrarCampos(false);
}

FichaEstandar::~FichaEstandar() {
  // Hiding the dialog in its base's destructor moves the focus; by then this
  // is no longer a FichaEstandar and must not hear of it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (filtrando_) qApp->removeEventFilter(this);
}

QComboBox* FichaEstandar::cmbCodigo() const { return codigo_; }
QAbstractButton* FichaEstandar::bGuardar() const { return guardar_; }
QAbstractButton* FichaEstandar::bEliminar() const { return eliminar_; }
QAbstractButton* FichaEstandar::bCancelar() const { return cancelar_; }
QStatusBar* FichaEstandar::StatusBar1() const { return barra_; }

std::optional<QString> FichaEstandar::vNombreTabla() const {
  return def_.Tabla.isEmpty() ? std::nullopt : std::optional<QString>(def_.Tabla);
}

std::optional<QString> FichaEstandar::vNombreCC() const {
  return def_.CampoClave.isEmpty() ? std::nullopt : std::optional<QString>(def_.CampoClave);
}

QString FichaEstandar::CodigoPredeterminado() const { return CajaCodigo::ElementoPrincipal(); }

QString FichaEstandar::CodigoActual() const { return CamposFormulario::textoDe(codigo_); }

void FichaEstandar::ActualizarCantidadRegistros() { MostrarCantidadRegistros(codigo_->count()); }

void FichaEstandar::MostrarCantidadRegistros(qint64 cantidad) {
  if (!registros_) return;
  registros_->setText(RegistroUnico() || cantidad < 0 ? QString()
                                                      : TextosFichas::texto(TextosFichas::kRegistros) +
                                                            QLatin1Char(' ') + QString::number(cantidad));
}

void FichaEstandar::RegistroAgregado(const QString& codigo) {
  if (!Agregar() || RegistroUnico()) return;
  // Chosen as it joins: a box still empty takes it only so, and the first
  // record of all is counted too.
  SeleccionTextoCombo::Seleccionar(codigo_, codigo, true, true);
  ActualizarCantidadRegistros();
  Agregar(false);
}

void FichaEstandar::agregarBotonRegistroGuardado(QAbstractButton* boton) {
  if (!boton) return;
  botonesGuardado_ << boton;
  boton->setVisible(CampoMostrar() && !Agregar());
}

bool FichaEstandar::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || def_.Tabla.isEmpty() || def_.CampoClave.isEmpty()) return false;
  const QString texto = CodigoActual();
  const QString sql = QStringLiteral("SELECT ") + def_.CampoClave + QStringLiteral(" FROM ") + def_.Tabla +
                      QStringLiteral(" ORDER BY ") + def_.CampoClave;
  const bool ok = clsDBControles(*db).LlenarComboBox_ListBox(sql, codigo_);
  CamposFormulario::ponerTexto(codigo_, texto);
  return ok;
}

bool FichaEstandar::MostrarCodigos(const QStringList& codigos) {
  const QString texto = CodigoActual();
  codigo_->clear();
  codigo_->addItems(codigos);
  codigo_->setCurrentIndex(-1);
  CamposFormulario::ponerTexto(codigo_, texto);
  if (codigos.isEmpty()) return false;
  ActualizarCantidadRegistros();
  return true;
}

void FichaEstandar::local_MostrarCampos(bool mostrar) {
  // A record loaded or let go starts with nothing edited; fields the card
  // added since the last time are watched from now on.
  cambios_->vigilar();
  cambios_->olvidar();
  CampoMostrar(mostrar);
  // The hint's room goes before the fields come, so the window never holds
  // both at once (a window grows to its largest minimum, and stays so).
  reservaTip_->setVisible(!mostrar);
  areaCampos_->setVisible(mostrar);
  guardar_->setVisible(mostrar);
  guardar_->setEnabled(PermitirEdicion());
  eliminar_->setVisible(mostrar);
  eliminar_->setEnabled(PermitirEliminar() && !Agregar());
  for (const QPointer<QAbstractButton>& b : botonesGuardado_)
    if (b) b->setVisible(mostrar && !Agregar());
  bloquearCampos(!PermitirEdicion());
  CodigoTip::MostrarTipCodigo(this, mostrar);
}

void FichaEstandar::crecerHastaLosCampos() {
  // The card opens at the size of its code box; fields that need more room
  // grow it (as far as the screen allows) instead of scrolling, and a card
  // the user made larger keeps its size.
  if (!isVisible() || isMaximized() || isFullScreen() || !layout()) return;
  // The fields' place does not tell its layout when the fields inside it
  // change: its hint is read afresh.
  areaCampos_->updateGeometry();
  layout()->activate();
  QSize deseado = size().expandedTo(sizeHint());
  if (QScreen* pantalla = screen()) {
    const QSize bordes = frameGeometry().size() - size();
    deseado = deseado.boundedTo(pantalla->availableGeometry().size() - bordes);
  }
  if (deseado != size()) resize(deseado.expandedTo(size()));
}

void FichaEstandar::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  for (QWidget* w = campos_->nextInFocusChain(); w && w != campos_; w = w->nextInFocusChain()) {
    if (!campos_->isAncestorOf(w)) continue;
    if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void FichaEstandar::cmbCodigo_Validate(bool& Cancel) {
  CajaCodigo::CampoCodigoValidate(*this, Cancel, def_.LongitudCodigo, def_.PreguntarAgregar);
}

void FichaEstandar::bGuardar_Click() {
  if (!PermitirEdicion() || !Local_GuardarRegistro()) return;
  cambios_->olvidar();
  ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  if (RegistroUnico() || CerrarAlGuardar()) {
    hide();
    return;
  }
  // A new code joins the list of the box.
  SeleccionTextoCombo::Seleccionar(codigo_, CodigoActual(), true, true);
  volverACajaCodigo();
}

void FichaEstandar::bEliminar_Click() {
  const QString titulo = windowTitle();
  if (!PermitirEliminar()) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSePermiteEliminar), vb::Exclamation, titulo);
    return;
  }
  if (CodigoActual().trimmed().compare(CodigoPredeterminado(), Qt::CaseInsensitive) == 0) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\n') +
                                 TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                             vb::Exclamation, titulo);
    return;
  }
  // Asked before the card's delete opens its transaction.
  if (ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, titulo) != vb::Yes)
    return;
  if (!Local_EliminarRegistro()) return;
  ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kElementoEliminado), vb::Information, titulo);
  if (RegistroUnico()) {
    hide();
    return;
  }
  CamposFormulario::ponerTexto(codigo_, QString());
  LlenarCodigo();
  volverACajaCodigo();
}

// A card that offers no Guardar (it stores each line as it is typed) has
// nothing left to save.
bool FichaEstandar::HayCambios() const {
  return CampoMostrar() && PermitirEdicion() && !guardar_->isHidden() && cambios_->HayCambios();
}

bool FichaEstandar::PuedeDejarRegistro() {
  // A program that is quitting cannot wait for an answer.
  if (!HayCambios() || !isVisible() || QCoreApplication::closingDown()) return true;
  switch (CambiosFicha::Preguntar(this)) {
    case CambiosFicha::Respuesta::Quedarse:
      return false;
    case CambiosFicha::Respuesta::Descartar:
      cambios_->olvidar();
      return true;
    case CambiosFicha::Respuesta::Guardar:
      // The card's own save, with its checks and its messages; a refusal
      // keeps the record on screen to be mended.
      if (!Local_GuardarRegistro()) return false;
      cambios_->olvidar();
      if (!RegistroUnico()) SeleccionTextoCombo::Seleccionar(codigo_, CodigoActual(), true, true);
      return true;
  }
  return false;
}

void FichaEstandar::bCancelar_Click(bool porBoton) {
  if (!PuedeDejarRegistro()) return;
  if (!porBoton && CampoMostrar() && !RegistroUnico()) {
    volverACajaCodigo();
    return;
  }
  hide();
}

void FichaEstandar::volverACajaCodigo() {
  local_MostrarCampos(false);
  if (!codigo_->isEnabled()) return;
  codigo_->setFocus(Qt::OtherFocusReason);
  // The code shown is chosen: the next one typed takes its place instead of
  // being added to it.
  if (QLineEdit* e = codigo_->lineEdit()) e->selectAll();
}

void FichaEstandar::reject() { bCancelar_Click(false); }

void FichaEstandar::closeEvent(QCloseEvent* e) {
  if (!PuedeDejarRegistro()) {
    e->ignore();
    return;
  }
  e->accept();
  hide();
}

// Tab goes from the code box through the fields and then along the button
// row. A card makes its fields after the framework made the buttons, so the
// fields would come last, and Tab from the last one would go back into the
// code box, which leaves the record, with the save button out of reach.
void FichaEstandar::ordenarTabulacion() {
  QWidget* ultimo = nullptr;
  for (QWidget* w = codigo_->nextInFocusChain(); w && w != codigo_; w = w->nextInFocusChain())
    // Qt leaves a control that never takes the focus out of the order.
    if (campos_->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) ultimo = w;
  if (!ultimo) return;
  for (int i = 0; i < botonera_->count(); ++i) {
    QWidget* boton = botonera_->itemAt(i)->widget();
    if (!boton) continue;
    QWidget::setTabOrder(ultimo, boton);
    ultimo = boton;
  }
}

void FichaEstandar::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) ordenarTabulacion();
  if (!filtrando_) {
    qApp->installEventFilter(this);
    filtrando_ = true;
  }
  FichaRegistro::showEvent(e);
}

void FichaEstandar::hideEvent(QHideEvent* e) {
  if (filtrando_) {
    qApp->removeEventFilter(this);
    filtrando_ = false;
  }
  FichaRegistro::hideEvent(e);
}

bool FichaEstandar::soltadaAqui(const QKeyEvent* soltada) const { return pulsaciones_->soltadaAqui(soltada); }

// F8 and F9 act when the key is released, as the card keys always have; the
// release goes to whichever control has the focus. A release whose press
// went to another window (a prompt closed with the key) does nothing.
bool FichaEstandar::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType()) {
    auto* e = static_cast<QKeyEvent*>(evento);
    auto* w = static_cast<QWidget*>(objeto);
    if (!e->isAutoRepeat() && w->window() == this && (e->key() == Qt::Key_F8 || e->key() == Qt::Key_F9)) {
      if (soltadaAqui(e)) TeclasFicha::FormKeyUpGuardar(*this, e->key());
      return true;
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

bool FichaEstandar::enCajaCodigo(const QWidget* w) const {
  return w && (w == codigo_ || codigo_->isAncestorOf(w));
}

bool FichaEstandar::alPulsar(QKeyEvent* e) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco || foco->window() != this) foco = focusWidget();
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enCajaCodigo(foco)) {
    int tecla = enter ? CajaCodigo::kEnter : (e->key() == Qt::Key_Space ? CajaCodigo::kEspacio : 0);
    if (tecla == 0 || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    CajaCodigo::CampoCodigoKeyPress(*this, codigo_, def_.Ficha, tecla, def_.Busqueda);
    return tecla == 0;
  }
  if (def_.NavegarConPaginas && CampoMostrar() && (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) &&
      !qobject_cast<QAbstractItemView*>(foco)) {
    TeclasFicha::NavegarRegistro(*this, def_.Tabla, def_.CampoClave, CodigoActual(), e->key() == Qt::Key_PageDown);
    return true;
  }
  // A push button is pressed by Enter (the application's rule), never moved
  // off; a check box moves on like a box does.
  const bool boton = qobject_cast<QAbstractButton*>(foco) && !qobject_cast<QCheckBox*>(foco) &&
                     !qobject_cast<QRadioButton*>(foco);
  if (enter && foco && campos_->isAncestorOf(foco) && !boton && !qobject_cast<QTextEdit*>(foco) &&
      !qobject_cast<QPlainTextEdit*>(foco)) {
    int tecla = CajaCodigo::kEnter;
    TeclasFicha::EnterComoTab(tecla);
    return true;
  }
  return false;
}

void FichaEstandar::alCambiarFoco(QWidget* antes, QWidget* ahora) {
  if (!ahora || ahora->window() != this) return;
  if (enCajaCodigo(ahora)) {
    // Coming back from the box's own list, or moving inside the box, is not
    // entering it.
    QAbstractItemView* lista = codigo_->view();
    if (enCajaCodigo(antes) || (antes && lista && (antes == lista || lista->isAncestorOf(antes)))) return;
    CajaCodigo::CampoCodigoGotFocus(*this);
    return;
  }
  TeclasFicha::MostrarAyudaControl(this);
}

void FichaEstandar::bloquearCampos(bool bloquear) {
  for (QWidget* w : campos_->findChildren<QWidget*>()) {
    if (auto* le = qobject_cast<QLineEdit*>(w)) le->setReadOnly(bloquear);
    else if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) sb->setReadOnly(bloquear);
    else if (auto* te = qobject_cast<QTextEdit*>(w)) te->setReadOnly(bloquear);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setReadOnly(bloquear);
    else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) w->setEnabled(!bloquear);
  }
}

bool FichaEstandar::AvisarLecturaFallida(ArgumentosLlenarForm& a, bool error) {
  if (a.AvisarError) {
    a.ErrorAlAbrir = error;
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kErrorMostrarRegistro), vb::Exclamation,
                             windowTitle());
  }
  return false;
}
