/*
 * Shows the prices held by a SeleccionPrecio and passes the user's actions back to it, keeping no
 * price of its own. Local_PrepararForm loads the item into seleccion_ and fills the list; from
 * then on a row change, a typed amount or a tick goes to seleccion_ first, and the boxes are
 * rewritten from its answer. Each way of accepting goes through terminar, while the close box and
 * Escape go through reject. The keypad plus is caught in two places, in the event filter for the
 * watched widgets and in the dialog's own key handlers for the rest.
 */
#include "precios/ui/frmDlgSeleccionarPrecio.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "FabricaTecladoTouch.h"
#include "TecladoTouch.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "precios/PreparacionPrecios.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "IImpuesto.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kCadenaTitulo = 25017;
constexpr int kCadenaPrecios = 35338;
constexpr int kCadenaDescuento = 35337;
constexpr int kCadenaMasImpuesto = 35336;
constexpr int kCadenaMonto = 35157;
constexpr int kCadenaAceptar = 101;

// Falls back to "IVA" when there is no running application or it has no tax service; otherwise the
// service's text is used as it comes.
QString siglasImpuesto() {
  if (Aplicacion* app = AplicacionActual::get())
    if (IImpuesto* i = app->clsImpuesto()) return i->SiglasPredeterminadas();
  return QStringLiteral("IVA");
}

// The plus key of the numeric keypad, not the one of the main keyboard.
bool esMasDelTeclado(const QKeyEvent* e) {
  return e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier);
}

// Blank text gives no value, which is not the same as zero: SeleccionPrecio is told that nothing
// was typed. The local reading is tried first, so the invariant one decides only for text the
// local one refuses.
std::optional<Monto> montoDe(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (const auto m = Monto::leer(t)) return m;
  return Monto::leerInvariante(t);
}

QLineEdit* cajaSoloLectura(const char* nombre, QWidget* padre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  c->setAlignment(Qt::AlignRight);
  return c;
}

}  // namespace

// seleccion_ and teclado_ are built before the body because the body needs them: the check boxes
// take their first state from seleccion_, and the event filter uses teclado_ as soon as a watched
// widget gets the focus.
frmDlgSeleccionarPrecio::frmDlgSeleccionarPrecio(clsDB& db, QWidget* parent)
    : QDialog(parent), seleccion_(db), teclado_(Servicio<FabricaTecladoTouch>()->Crear()) {
  setObjectName(QStringLiteral("frmDlgSeleccionarPrecio"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(cadena(kCadenaTitulo));
  filtro_ = new FiltroCampos(this);

  auto* raiz = new QVBoxLayout(this);
  descripcion_ = new QLineEdit(this);
  descripcion_->setObjectName(QStringLiteral("txtDescripcionItem"));
  descripcion_->setReadOnly(true);
  descripcion_->setFocusPolicy(Qt::NoFocus);
  raiz->addWidget(descripcion_);

  auto* lblPrecios = new QLabel(cadena(kCadenaPrecios), this);
  lblPrecios->setObjectName(QStringLiteral("lblPrecios"));
  raiz->addWidget(lblPrecios);
  precios_ = new QListWidget(this);
  precios_->setObjectName(QStringLiteral("lPrecios"));
  lblPrecios->setBuddy(precios_);
  raiz->addWidget(precios_);

  auto* montos = new QGridLayout;
  monto_ = cajaSoloLectura("txtMonto", this);
  masImpuesto_ = cajaSoloLectura("txtMasImpuesto", this);
  descuento_ = cajaSoloLectura("txtDescuento", this);
  montos->addWidget(new QLabel(cadena(kCadenaMonto), this), 0, 0);
  montos->addWidget(monto_, 0, 1);
  montos->addWidget(new QLabel(cadena(kCadenaMasImpuesto), this), 1, 0);
  montos->addWidget(masImpuesto_, 1, 1);
  montos->addWidget(new QLabel(cadena(kCadenaDescuento), this), 2, 0);
  montos->addWidget(descuento_, 2, 1);
  raiz->addLayout(montos);

  fijar_ = new QFrame(this);
  fijar_->setObjectName(QStringLiteral("pbFijarPrecio"));
  fijar_->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(fijar_);
  g->addWidget(new QLabel(QStringLiteral("Establecer precio manualmente:"), fijar_), 0, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Precio Unitario:"), fijar_), 1, 0);
  manual_ = new QLineEdit(fijar_);
  manual_->setObjectName(QStringLiteral("txtPrecioManual"));
  filtro_->moneda(manual_, 2);
  g->addWidget(manual_, 1, 1);
  ivaIncluido_ = new QCheckBox(siglasImpuesto() + QStringLiteral(" incluido"), fijar_);
  ivaIncluido_->setObjectName(QStringLiteral("chkIvaIncluido"));
  ivaIncluido_->setChecked(seleccion_.ivaIncluido());
  g->addWidget(ivaIncluido_, 2, 1);
  guardar_ = new QCheckBox(QStringLiteral("Guardar este precio"), fijar_);
  guardar_->setObjectName(QStringLiteral("chkGuardarPrecio"));
  guardar_->setVisible(seleccion_.permisoGuardarPrecio());
  g->addWidget(guardar_, 3, 1);
  raiz->addWidget(fijar_);
  // Stays hidden until Local_PrepararForm learns whether this item allows a manual price.
  fijar_->setVisible(false);

  pbTeclado_ = new QWidget(this);
  pbTeclado_->setObjectName(QStringLiteral("pbTeclado"));
  pbTeclado_->hide();
  raiz->addWidget(pbTeclado_);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  aceptar_ = new QPushButton(cadena(kCadenaAceptar), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  aceptar_->setDefault(true);
  botones->addWidget(aceptar_);
  raiz->addLayout(botones);

  for (QWidget* w : {static_cast<QWidget*>(precios_), static_cast<QWidget*>(manual_),
                     static_cast<QWidget*>(ivaIncluido_), static_cast<QWidget*>(guardar_),
                     static_cast<QWidget*>(aceptar_)})
    w->installEventFilter(this);

  connect(precios_, &QListWidget::currentRowChanged, this, &frmDlgSeleccionarPrecio::alSeleccionar);
  // Typed, deleted or pasted: the amount filter may write the text itself.
  connect(manual_, &QLineEdit::textEdited, this, [this] { seleccion_.Teclear(montoDe(manual_->text())); });
  // textEdited is not raised when code writes the text, so changes made by the filter itself
  // arrive through this signal instead.
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget* caja) {
    if (caja == manual_) seleccion_.Teclear(montoDe(manual_->text()));
  });
  // clicked, unlike toggled, comes only from the user. The change may alter the amount to show, so
  // the box is rewritten from seleccion_ afterwards.
  connect(ivaIncluido_, &QCheckBox::clicked, this, [this](bool marcado) {
    seleccion_.CambiarIvaIncluido(marcado);
    mostrarCaja();
  });
  connect(guardar_, &QCheckBox::toggled, this, [this](bool marcado) { seleccion_.MarcarGuardarPrecio(marcado); });
  connect(aceptar_, &QPushButton::clicked, this, [this] { terminar(false); });
  PrepararTouch();
}

// Without touch support nothing is bound. Aceptar is aligned with the keyboard only when Preparar
// reports success.
void frmDlgSeleccionarPrecio::PrepararTouch() {
  if (!ZelC_ConfiguracionesVentana_Touch::SoportaTouch()) return;
  if (teclado_->Preparar(this, true, nullptr)) teclado_->AlinearBotones({aceptar_});
}

// Defined here, where TecladoTouch is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
frmDlgSeleccionarPrecio::~frmDlgSeleccionarPrecio() = default;

// Loads one item and decides where the keyboard goes: to the list when there are rows, else to the
// manual box when it is allowed. With neither, no focus is set and the result is false.
bool frmDlgSeleccionarPrecio::Local_PrepararForm(const PreparacionPrecios& preparacion) {
  // Filling the list moves its current row and raises currentRowChanged; the flag keeps
  // alSeleccionar from taking that for a choice by the user.
  llenando_ = true;
  // The window is reused, so the box may still be ticked from the previous line; its state is
  // handed over again.
  seleccion_.MarcarGuardarPrecio(guardar_->isChecked());
  seleccion_.Preparar(preparacion);
  descripcion_->setText(seleccion_.datos().descripcion);
  precios_->clear();
  for (const PrecioOfrecido& f : seleccion_.filas()) precios_->addItem(f.Texto());
  precios_->setCurrentRow(seleccion_.seleccionada());
  llenando_ = false;
  // The signal was ignored during the fill, so the amounts of the preselected row are shown from
  // here.
  mostrarFila();

  const bool hayFilas = !seleccion_.filas().isEmpty();
  fijar_->setVisible(seleccion_.precioManualHabilitado());
  guardar_->setVisible(seleccion_.permisoGuardarPrecio());
  // An empty list is taken out of the tab order, so that the focus can't land on it.
  precios_->setFocusPolicy(hayFilas ? Qt::StrongFocus : Qt::NoFocus);
  if (hayFilas) {
    precios_->setFocus();
  } else if (seleccion_.precioManualHabilitado()) {
    manual_->setFocus();
    CamposFormulario::TextBoxResaltar(manual_);
  }
  return hayFilas || seleccion_.precioManualHabilitado();
}

void frmDlgSeleccionarPrecio::alSeleccionar(int fila) {
  if (llenando_) return;
  seleccion_.Seleccionar(fila);
  mostrarFila();
}

void frmDlgSeleccionarPrecio::mostrarFila() {
  monto_->setText(seleccion_.TextoMonto());
  masImpuesto_->setText(seleccion_.TextoMasImpuesto());
  descuento_->setText(seleccion_.TextoDescuento());
  mostrarCaja();
}

// Rewrites the manual box from seleccion_, leaving it blank when there is no amount to show.
// setText does not raise textEdited, so the connection to that signal does not send the value back
// as typed.
void frmDlgSeleccionarPrecio::mostrarCaja() {
  if (const std::optional<Monto> v = seleccion_.caja())
    CamposFormulario::Valor_CampoMoneda(manual_, *v);
  else
    manual_->clear();
}

// Tries to finish the choice; sinDescuento is true when it comes from the keypad plus and false
// from the button. The window closes only on Aceptado.
void frmDlgSeleccionarPrecio::terminar(bool sinDescuento) {
  // The box's own rule first: an amount that cannot be left keeps the focus.
  if (seleccion_.precioManualHabilitado() && manual_->hasFocus() && !filtro_->validar(manual_)) return;
  switch (seleccion_.Aceptar(sinDescuento)) {
    case SeleccionPrecio::Fin::Aceptado:
      // The hidden window will serve another line, so the finished amounts are not left in it.
      monto_->clear();
      masImpuesto_->clear();
      descuento_->clear();
      accept();
      return;
    case SeleccionPrecio::Fin::MontoInvalido:
      manual_->setFocus();
      CamposFormulario::TextBoxResaltar(manual_);
      CamposFormulario::mostrarGlobo(manual_, QStringLiteral("Debe introducir un monto válido"));
      return;
    // These endings leave the window open as it stands, and nothing is said from here.
    case SeleccionPrecio::Fin::SinAcceso:
    case SeleccionPrecio::Fin::NoGuardado:
    case SeleccionPrecio::Fin::SinEleccion:
      return;
  }
}

// Tells seleccion_ that the window closed without a choice, unless one was already accepted, which
// must stand.
void frmDlgSeleccionarPrecio::cerrarSinAceptar() {
  if (!seleccion_.aceptado()) seleccion_.Cerrar();
}

// The close box and Escape both end here (the dialog has no cancel
// button).
void frmDlgSeleccionarPrecio::reject() {
  cerrarSinAceptar();
  QDialog::reject();
}

// Reached when the focused widget did not take the key. The press is swallowed and the action
// waits for the release.
void frmDlgSeleccionarPrecio::keyPressEvent(QKeyEvent* e) {
  if (esMasDelTeclado(e)) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// A key held down sends repeated releases marked as auto-repeat; skipping them makes one long
// press accept once, on the real release.
void frmDlgSeleccionarPrecio::keyReleaseEvent(QKeyEvent* e) {
  if (esMasDelTeclado(e) && !e->isAutoRepeat()) {
    e->accept();
    terminar(true);
    return;
  }
  QDialog::keyReleaseEvent(e);
}

// Watches the list, the manual box, both check boxes and Aceptar: it tells the on-screen keyboard
// which one has the focus and takes some keys before the widget sees them.
bool frmDlgSeleccionarPrecio::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    // The keys type into the price box (an amount field) and press
    // Aceptar; the list and the tax box take no keys.
    if (objeto == manual_) {
      // With the text selected, the first key replaces the old price instead of adding digits to
      // it.
      if (teclado_->RegistrarFoco(manual_, 2, true)) manual_->selectAll();
    } else if (objeto == aceptar_) {
      teclado_->RegistrarFoco(aceptar_, 0, true);
    } else if (objeto == precios_ || objeto == ivaIncluido_) {
      teclado_->RegistrarFoco(objeto, 0, false);
    }
  }
  if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // The keypad plus never types into a box: released, it accepts.
    if (esMasDelTeclado(k)) {
      if (evento->type() == QEvent::KeyRelease && !k->isAutoRepeat()) terminar(true);
      // Swallows press and release alike. The press would otherwise type a plus sign, and the
      // release would go on to keyReleaseEvent and could call terminar a second time.
      return true;
    }
    // Enter on a check box moves on to the next field. Left to the dialog, it would press the
    // default button, Aceptar.
    if (evento->type() == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (objeto == ivaIncluido_ || objeto == guardar_)) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
