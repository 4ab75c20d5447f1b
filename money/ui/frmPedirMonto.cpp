/*
 * Asks for one amount or whole number and leaves to reglas_ what may be typed and what is valid.
 * The event filter shows the rules each printable key before the box gets it. Enter, an accepting
 * key and the Aceptar button all go through Aceptar(), which closes the window only when
 * Verificar() holds. seCancelo_ records how the window was left, and Respuesta() builds the answer
 * from it and the box's text. The format is set before the value, because FijarValor() writes the
 * amount by the rules then in force.
 */
#include "ui/frmPedirMonto.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "comunes/ui/TecladoNumericoPos.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
}  // namespace

frmPedirMonto::frmPedirMonto(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmPedirMonto"));
  lblPrompt_ = new QLabel(this);
  lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
  lblPrompt_->setWordWrap(true);
  lblPrompt_->hide();
  Label1_ = new QLabel(this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  txtMonto_ = new QLineEdit(QStringLiteral("0"), this);
  txtMonto_->setObjectName(QStringLiteral("txtMonto"));
  txtMonto_->setAlignment(Qt::AlignRight);
  // The filter sees a key press before the line edit does, which is what lets it drop a character
  // or act on it.
  txtMonto_->installEventFilter(this);
  bAbrirMonto_ = new QPushButton(QStringLiteral("..."), this);
  bAbrirMonto_->setObjectName(QStringLiteral("bAbrirMonto"));
  bAbrirMonto_->setToolTip(Cadena(25018));
  bAceptar_ = new QPushButton(Cadena(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(Cadena(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Automatic defaults are switched off so that the default button stays bAceptar_ wherever the
  // focus goes.
  for (QPushButton* b : {bAceptar_, bCancelar_, bAbrirMonto_}) b->setAutoDefault(false);
  bAceptar_->setDefault(true);
  connect(bAceptar_, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
  connect(bAbrirMonto_, &QPushButton::clicked, this, [this] { bAbrirMonto_Click(); });

  auto* fila = new QHBoxLayout;
  fila->addWidget(Label1_);
  fila->addWidget(txtMonto_, 1);
  fila->addWidget(bAbrirMonto_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  disposicion_ = new QVBoxLayout(this);
  disposicion_->addWidget(lblPrompt_);
  disposicion_->addLayout(fila);
  disposicion_->addLayout(botones);
  // Until the caller says otherwise the window asks for money, without negatives or percentages.
  FormatoCampo(true, false, false);
}

void frmPedirMonto::FormatoCampo(bool moneda, bool negativos, bool porcentaje) {
  reglas_.FormatoCampo(moneda, negativos, porcentaje);
  setWindowTitle(Cadena(moneda ? 35222 : 35415));
  Label1_->setText(Cadena(moneda ? 35157 : 35416));
}

void frmPedirMonto::SetPrompt(const QString& prompt) {
  // An empty prompt takes no room; a longer one grows the window.
  lblPrompt_->setText(prompt);
  lblPrompt_->setVisible(!prompt.isEmpty());
  adjustSize();
}

void frmPedirMonto::FijarValor(const Monto& valor) {
  txtMonto_->setText(reglas_.Texto(valor));
  // With the value selected, the first digit typed replaces it instead of being added to it.
  txtMonto_->selectAll();
}

void frmPedirMonto::PrepararTouch() {
  // A second call finds the keypad in place and adds no other.
  if (teclado_) return;
  teclado_ = new TecladoNumericoPos(this);
  // Position 2 falls after the prompt (0) and the box's row (1), which pushes the buttons down to
  // 3.
  disposicion_->insertWidget(2, teclado_);
  teclado_->Preparar();
  teclado_->RegistrarFoco(txtMonto_, TecladoNumericoPos::kTipoMonto, true);
  // The keypad's Enter reaches the box, which validates and moves on; the
  // buttons then answer.
  adjustSize();
}

bool frmPedirMonto::Verificar() const {
  // An empty box is 0.
  return reglas_.Leer(txtMonto_->text()).has_value();
}

void frmPedirMonto::Rechazar() {
  // The box stays to be corrected, and the user is told why.
  QApplication::beep();
  ServicioMensajes::MsgBox(reglas_.Motivo(txtMonto_->text()), vb::Exclamation, QString());
  txtMonto_->setFocus();
  txtMonto_->selectAll();
}

void frmPedirMonto::Aceptar() {
  // A box left blank, or with spaces only, is written as "0", so the text shown and the text
  // Respuesta() reads agree.
  if (txtMonto_->text().trimmed().isEmpty()) txtMonto_->setText(QStringLiteral("0"));
  if (!Verificar()) {
    Rechazar();
    return;
  }
  // Cleared here because the same window may have been cancelled before and shown again.
  seCancelo_ = false;
  accept();
}

// The button, Escape and the close box all cancel through this override, so the flag is set
// whichever one is used.
void frmPedirMonto::reject() {
  if (txtMonto_->text().trimmed().isEmpty()) txtMonto_->setText(QStringLiteral("0"));
  seCancelo_ = true;
  QDialog::reject();
}

void frmPedirMonto::bAbrirMonto_Click() {
  if (isVisible()) txtMonto_->setFocus();
  const Monto contado = Servicio<ServiciosCaja>()->ContarDinero(this);
  if (contado > Monto()) txtMonto_->setText(reglas_.Texto(contado));
}

ReglasPedirMonto::Respuesta frmPedirMonto::Respuesta() const {
  // A cancelled window ignores what is left in the box, even if it is a valid amount.
  if (seCancelo_) return reglas_.Cancelado();
  return reglas_.Aceptado(txtMonto_->text());
}

bool frmPedirMonto::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != txtMonto_ || evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    // Enter accepts an amount the box takes, as Aceptar does; one it
    // refuses beeps and stays to be corrected.
    if (txtMonto_->text().trimmed().isEmpty()) txtMonto_->setText(QStringLiteral("0"));
    if (!Verificar()) {
      Rechazar();
      return true;
    }
    Aceptar();
    // The key is consumed; otherwise it would go on to the dialog, whose default button would
    // accept a second time.
    return true;
  }
  const QString t = k->text();
  // Arrows, Backspace and Ctrl combinations give no single printable character, so they skip the
  // rules and edit the box as usual.
  if (t.size() != 1 || !t[0].isPrint()) return QDialog::eventFilter(objeto, evento);
  // The rules work on a copy of the text, which goes back to the box only when the key itself
  // accepts the amount.
  QString texto = txtMonto_->text();
  switch (reglas_.Tecla(t[0], texto)) {
    case ReglasPedirMonto::Accion::Pasar: return false;
    case ReglasPedirMonto::Accion::Rechazar: QApplication::beep(); return true;
    case ReglasPedirMonto::Accion::Tragar: return true;
    case ReglasPedirMonto::Accion::Aceptar:
      txtMonto_->setText(texto);
      Aceptar();
      return true;
  }
  return true;
}
