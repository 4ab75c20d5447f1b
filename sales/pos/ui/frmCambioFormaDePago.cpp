/*
 * Asks for a payment form and the details it needs: a number, a terminal or account and, in
 * advance mode, an amount. LlenarCodigo offers the forms, CargarFormaDePago turns the typed code
 * into eleccion_, and MostrarRenglon shows the fields that choice calls for. The event filter
 * drives the keyboard path: Enter loads the form or stores a field, and SiguienteCampo picks the
 * next stop. aceptar has the whole checked and hides the window, leaving the answer in seAcepto_,
 * eleccion_ and monto_. ModoAvance belongs before LlenarCodigo, whose list depends on it.
 */
#include "pos/ui/frmCambioFormaDePago.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "campos/ReglasCampos.h"
#include "cobros/ReglasFormaDePago.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"

namespace {
QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }
bool esEnter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}
}  // namespace

frmCambioFormaDePago::frmCambioFormaDePago(clsDB* db, QWidget* parent)
    : frmCambioFormaDePago(db, SesionCaja::DeLaAplicacion(), parent) {}

frmCambioFormaDePago::frmCambioFormaDePago(clsDB* db, SesionCaja sesion, QWidget* parent) : QDialog(parent) {
  clsDB* base = db ? db : Core::BaseDatosAplicacion();
  // Without a database motor_ stays null: the window is still built, but LlenarCodigo answers
  // false and no form can be loaded.
  if (base) motor_ = std::make_unique<CambioFormaDePago>(*base, std::move(sesion));
  construir();
}

frmCambioFormaDePago::~frmCambioFormaDePago() = default;

void frmCambioFormaDePago::construir() {
  setWindowTitle(cadena(61514));
  auto* raiz = new QVBoxLayout(this);
  auto* campos = new QGridLayout;
  campos->addWidget(new QLabel(QStringLiteral("Forma de Pago:"), this), 0, 0);
  forma_ = new QComboBox(this);
  forma_->setObjectName(QStringLiteral("cmbFormaPago"));
  forma_->setEditable(true);
  forma_->setInsertPolicy(QComboBox::NoInsert);
  abrir_ = new QPushButton(QStringLiteral(">"), this);
  abrir_->setObjectName(QStringLiteral("bAbrirFormaDePago"));
  abrir_->setAutoDefault(false);
  auto* filaForma = new QHBoxLayout;
  filaForma->addWidget(forma_, 1);
  filaForma->addWidget(abrir_);
  campos->addLayout(filaForma, 0, 1);
  lblNumero_ = new QLabel(QStringLiteral("Número:"), this);
  numero_ = new QLineEdit(this);
  numero_->setObjectName(QStringLiteral("txtNumero"));
  campos->addWidget(lblNumero_, 1, 0);
  campos->addWidget(numero_, 1, 1);
  lblPunto_ = new QLabel(cadena(61515), this);
  punto_ = new QComboBox(this);
  punto_->setObjectName(QStringLiteral("cmbPunto"));
  punto_->setEditable(true);
  punto_->setInsertPolicy(QComboBox::NoInsert);
  campos->addWidget(lblPunto_, 2, 0);
  campos->addWidget(punto_, 2, 1);
  lblMonto_ = new QLabel(QStringLiteral("Monto:"), this);
  txtMonto_ = new QLineEdit(this);
  txtMonto_->setObjectName(QStringLiteral("txtMonto"));
  txtMonto_->setAlignment(Qt::AlignRight);
  campos->addWidget(lblMonto_, 3, 0);
  campos->addWidget(txtMonto_, 3, 1);
  raiz->addLayout(campos);
  auto* botones = new QHBoxLayout;
  agregar_ = new QPushButton(QStringLiteral("Aceptar"), this);
  agregar_->setObjectName(QStringLiteral("bAgregar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  botones->addStretch(1);
  botones->addWidget(agregar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  setTabOrder(forma_, numero_);
  setTabOrder(numero_, punto_);
  setTabOrder(punto_, txtMonto_);
  setTabOrder(txtMonto_, agregar_);
  setTabOrder(agregar_, cancelar_);
  connect(abrir_, &QPushButton::clicked, this, &frmCambioFormaDePago::bAbrirFormaDePago_Click);
  connect(agregar_, &QPushButton::clicked, this, &frmCambioFormaDePago::bAgregar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmCambioFormaDePago::bCancelar_Click);
  for (QWidget* w : {static_cast<QWidget*>(forma_), static_cast<QWidget*>(numero_), static_cast<QWidget*>(punto_),
                     static_cast<QWidget*>(txtMonto_)})
    w->installEventFilter(this);
  // The inner line edits are watched along with their combos, since a key press may be delivered
  // to either one.
  if (forma_->lineEdit()) forma_->lineEdit()->installEventFilter(this);
  if (punto_->lineEdit()) punto_->lineEdit()->installEventFilter(this);
  // Starts with no form chosen: number, terminal and amount hidden, and Aceptar disabled.
  MostrarRenglon({}, false, true);
  forma_->setFocus();
}

// Only turning the mode on changes the caption. A list already filled and fields already shown are
// not refreshed.
void frmCambioFormaDePago::ModoAvance(bool v) {
  modoAvance_ = v;
  if (v) setWindowTitle(cadena(61513));
}

// False means there is nothing to choose from: no database, a failed query or an empty list. The
// selector has been emptied by then, so forms of an earlier register do not linger.
bool frmCambioFormaDePago::LlenarCodigo(const QString& idCaja) {
  idCaja_ = idCaja;
  forma_->clear();
  if (!motor_) return false;
  const auto formas = motor_->FormasOfrecidas(idCaja, modoAvance_);
  if (!formas || formas->isEmpty()) return false;
  forma_->addItems(*formas);
  forma_->setCurrentIndex(CambioFormaDePago::FormaInicial(*formas, modoAvance_));
  return true;
}

// Runs whenever the selector gains the focus, so going back to it drops the loaded choice and
// disables Aceptar until a form is loaded again.
void frmCambioFormaDePago::EntrarFormaDePago() {
  punto_->clear();
  abrir_->setDefault(true);
  eleccion_ = {};
  MostrarRenglon(eleccion_, false, true);
}

// False comes only after the user has been told of a problem. An empty code or a missing database
// answers true with eleccion_ untouched, so the caller may still move the focus.
bool frmCambioFormaDePago::CargarFormaDePago() {
  const QString codigo = ReglasCampos::acomodarCodigo(forma_->currentText(), 12);
  // The tidied code is written back, so the box shows exactly what is looked up.
  forma_->setEditText(codigo);
  if (codigo.isEmpty() || !motor_) return true;
  CambioFormaDePago::Eleccion nueva;
  switch (motor_->CargarFormaDePago(codigo, nueva)) {
    case CambioFormaDePago::Carga::Vacia:
      return true;
    case CambioFormaDePago::Carga::ErrorTabla:
      ServicioMensajes::MsgBox(cadena(35127), vb::Critical, windowTitle());
      return false;
    case CambioFormaDePago::Carga::NoExiste:
      ServicioMensajes::MsgBox(cadena(35126), vb::Exclamation, windowTitle());
      forma_->setFocus();
      return false;
    case CambioFormaDePago::Carga::Cargada:
      break;
  }
  // A fresh choice: nothing stored under the previous form survives.
  eleccion_ = nueva;
  punto_->clear();
  if (eleccion_.UtilizaPunto) {
    punto_->addItems(motor_->PuntosDePago(idCaja_, eleccion_));
    if (punto_->count() > 0) punto_->setCurrentIndex(0);
    lblPunto_->setText(cadena(61516));
    // A card payment is kept only with the terminal it went through.
    if (punto_->count() == 0 && !eleccion_.RequiereBanco) {
      ServicioMensajes::MsgBox(ReglasFormaDePago::TextoSinPunto(codigo), vb::Exclamation, windowTitle());
      // The choice is undone so that Aceptar is disabled again. A form that also needs a bank does
      // not come here even with no terminals, as it goes on to the accounts below.
      eleccion_ = {};
      MostrarRenglon(eleccion_, false, true);
      forma_->setFocus();
      return false;
    }
  }
  // For a form that uses a terminal and also needs a bank this runs second, so the account caption
  // is the one left showing.
  if (eleccion_.RequiereBanco) {
    ListaSeleccionCombo lista(*punto_);
    motor_->CuentasDestino(lista);
    lblPunto_->setText(cadena(61517));
  }
  MostrarRenglon(eleccion_, true, false);
  return true;
}

// mostrar gates every optional field and Aceptar; limpiar only empties the number. For a form that
// needs a number but no terminal or account, outside advance mode, mostrar true leaves the number
// visible, the other two hidden and Aceptar enabled.
void frmCambioFormaDePago::MostrarRenglon(const CambioFormaDePago::Eleccion& r, bool mostrar, bool limpiar) {
  numero_->setText(limpiar ? QString() : r.numero);
  const bool conNumero = mostrar && r.RequiereNumero;
  const bool conPunto = mostrar && r.MuestraPuntoOCuenta();
  const bool conMonto = mostrar && modoAvance_;
  numero_->setVisible(conNumero);
  lblNumero_->setVisible(conNumero);
  numero_->setEnabled(conNumero);
  punto_->setVisible(conPunto);
  lblPunto_->setVisible(conPunto);
  punto_->setEnabled(conPunto);
  txtMonto_->setVisible(conMonto);
  lblMonto_->setVisible(conMonto);
  txtMonto_->setEnabled(conMonto);
  numero_->setReadOnly(!mostrar && r.RequiereNumero);
  // While a form is shown the number is reached by a click or through SiguienteCampo, not with
  // Tab.
  numero_->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
  agregar_->setEnabled(mostrar);
  forma_->setVisible(true);
  abrir_->setVisible(true);
}

// Aceptar is the destination unless a field applies. With a form needing number and terminal, the
// path is selector, number, terminal and, outside advance mode, Aceptar, which then becomes the
// default button.
void frmCambioFormaDePago::SiguienteCampo(QWidget* dejado) {
  QWidget* destino = agregar_;
  // isHidden tells whether the field itself was hidden, so the choice also holds while the window
  // is not yet on screen.
  if (dejado == forma_ && eleccion_.RequiereNumero && !numero_->isHidden())
    destino = numero_;
  else if ((dejado == forma_ || dejado == numero_) && !punto_->isHidden())
    destino = punto_;
  else if (dejado == punto_ && !txtMonto_->isHidden())
    destino = txtMonto_;
  destino->setFocus();
  if (destino == agregar_) agregar_->setDefault(true);
}

// A hidden terminal box clears both punto and cuenta, so a value from an earlier form cannot
// travel with the present one.
void frmCambioFormaDePago::guardarCampos() {
  eleccion_.numero = numero_->text();
  if (!punto_->isHidden())
    eleccion_.GuardarPuntoOCuenta(punto_->currentText());
  else {
    eleccion_.punto.clear();
    eleccion_.cuenta.clear();
  }
}

void frmCambioFormaDePago::bAbrirFormaDePago_Click() {
  // With false, aceptar only moves the focus on; nothing is accepted here.
  if (CargarFormaDePago()) aceptar(false);
}

void frmCambioFormaDePago::bAgregar_Click() { aceptar(true); }

// Does two jobs: from Aceptar it verifies and finishes, otherwise it advances from the field that
// has the focus.
void frmCambioFormaDePago::aceptar(bool desdeBoton) {
  if (!desdeBoton) {
    QWidget* activo = focusWidget();
    if (activo == forma_->lineEdit()) activo = forma_;
    if (activo == punto_->lineEdit()) activo = punto_;
    // Focus anywhere else, as on the bAbrirFormaDePago button just clicked, counts as leaving the
    // selector.
    if (activo != numero_ && activo != punto_ && activo != txtMonto_) activo = forma_;
    SiguienteCampo(activo);
    return;
  }
  if (!agregar_->isEnabled()) return;
  // Verificar reads eleccion_, so the boxes are stored once more to take in text that no Enter or
  // focus change has saved yet.
  guardarCampos();
  ::Monto monto;
  switch (CambioFormaDePago::Verificar(forma_->currentText(), eleccion_, modoAvance_, txtMonto_->text(), &monto)) {
    case CambioFormaDePago::Rechazo::FaltaNumeroCheque:
      // The focus is placed before the message, so the user is back in the field at fault when it
      // closes.
      numero_->setFocus();
      ServicioMensajes::MsgBox(cadena(61510), vb::Exclamation, cadena(61511));
      return;
    case CambioFormaDePago::Rechazo::MontoAvanceInvalido:
      txtMonto_->setFocus();
      txtMonto_->selectAll();
      ServicioMensajes::MsgBox(cadena(61512), vb::Exclamation, cadena(61511));
      return;
    case CambioFormaDePago::Rechazo::Ninguno:
      break;
  }
  // Outside advance mode the amount is reset, so one from an earlier use of the window does not
  // remain.
  monto_ = modoAvance_ ? monto : ::Monto();
  seAcepto_ = true;
  // Hiding ends a modal run without setting the dialog's result code, so the outcome has to be
  // read from seAcepto_.
  hide();
}

void frmCambioFormaDePago::bCancelar_Click() {
  seAcepto_ = false;
  hide();
}

// Escape reaches a dialog through reject, so it counts as Cancelar.
void frmCambioFormaDePago::reject() { bCancelar_Click(); }

void frmCambioFormaDePago::closeEvent(QCloseEvent* e) {
  seAcepto_ = false;
  QDialog::closeEvent(e);
}

// Enter is handled and held back field by field, since QDialog would otherwise press the default
// button. Focus events are acted on and then passed along, because the widgets need them too.
bool frmCambioFormaDePago::eventFilter(QObject* o, QEvent* e) {
  const bool esForma = o == forma_ || o == forma_->lineEdit();
  const bool esPunto = o == punto_ || o == punto_->lineEdit();
  if (e->type() == QEvent::FocusIn && o == forma_) {
    EntrarFormaDePago();
  } else if (e->type() == QEvent::FocusIn && o == numero_) {
    numero_->selectAll();
    if (!numero_->isReadOnly()) agregar_->setDefault(true);
  } else if (esEnter(e)) {
    if (esForma) {
      bAbrirFormaDePago_Click();
      return true;
    }
    if (o == numero_) {
      eleccion_.numero = numero_->text();
      SiguienteCampo(numero_);
      return true;
    }
    if (esPunto) {
      eleccion_.GuardarPuntoOCuenta(punto_->currentText());
      SiguienteCampo(punto_);
      return true;
    }
    if (o == txtMonto_) {
      // The amount is rewritten only when the currency mask yields a text; otherwise it stays as
      // typed.
      if (const auto t = ReglasCampos::textoAlSalir(txtMonto_->text(), ReglasCampos::mascaraMoneda(2)))
        txtMonto_->setText(*t);
      SiguienteCampo(txtMonto_);
      return true;
    }
  } else if (e->type() == QEvent::FocusOut) {
    // Leaving the selector chooses the form typed there.
    if (o == forma_ && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
        eleccion_.codigo != ReglasCampos::acomodarCodigo(forma_->currentText(), 12))
      CargarFormaDePago();
    // Leaving with the mouse or Tab stores the field just as Enter does.
    if (o == numero_) eleccion_.numero = numero_->text();
    if (o == punto_ && !punto_->isHidden()) eleccion_.GuardarPuntoOCuenta(punto_->currentText());
  }
  return QDialog::eventFilter(o, e);
}
