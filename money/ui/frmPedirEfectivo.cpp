/*
 * Takes the cash a customer pays against a given amount and shows the change. The on-screen
 * keypad, the two buttons and the released keys of the keyboard all end in the Click methods,
 * which pass the step to entrada_. It answers with an effect, and Efecto() alone turns that into a
 * redraw, a beep, a message or the closing of the window. The window holds no amounts of its own:
 * the labels are redrawn from entrada_. FijarMonto() belongs before the window is shown, since it
 * sets both the amount and the mask the labels are formatted with.
 */
#include "ui/frmPedirEfectivo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "comunes/ui/TecladoNumericoPos.h"

frmPedirEfectivo::frmPedirEfectivo(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmPedirEfectivo"));
  setWindowTitle(TablaCadenas::zelVuzazir().texto(37127));
  auto* titulo = new QLabel(QStringLiteral("Favor ingresar su pago en efectivo:"), this);
  titulo->setObjectName(QStringLiteral("Label1"));
  auto* g = new QGridLayout;
  // Even positions are captions and odd ones the amounts, left blank until Mostrar() fills them.
  const QString textos[] = {QStringLiteral("Monto:"), QString(), QStringLiteral("Su pago:"), QString(),
                            QStringLiteral("Vuelto:"), QString()};
  for (int i = 0; i < 6; ++i) {
    lbl_[i] = new QLabel(textos[i], this);
    lbl_[i]->setObjectName(QStringLiteral("lbl%1").arg(i));
    if (i % 2) {
      lbl_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      QFont f = lbl_[i]->font();
      f.setPointSizeF(16);
      f.setBold(true);
      lbl_[i]->setFont(f);
    }
    // Two labels to a row: label 3 goes to row 1, column 1, beside the caption "Su pago:" of label
    // 2.
    g->addWidget(lbl_[i], i / 2, i % 2);
  }
  // The digits, the decimal key, erase, clear and Enter are the point of
  // sale's own keypad; its keys act on this window instead of a box.
  teclado_ = new TecladoNumericoPos(this);
  teclado_->Preparar();
  for (int d = 0; d <= 9; ++d)
    connect(teclado_->Tecla(QString::number(d)), &QPushButton::clicked, this, [this, d] { bNumero_Click(d); });
  const QString decimal = AjustesCampos::regionales().sSepDecimal;
  // The decimal key is looked up by the regional separator, or by a point when none is set. A
  // keypad without such a key simply gets no connection.
  if (QPushButton* coma = teclado_->Tecla(decimal.isEmpty() ? QStringLiteral(".") : decimal))
    connect(coma, &QPushButton::clicked, this, [this] { bComa_Click(); });
  connect(teclado_->Tecla(TecladoNumericoPos::kRetroceso), &QPushButton::clicked, this, [this] { bBorrar_Click(); });
  connect(teclado_->Tecla(TecladoNumericoPos::kBorrar), &QPushButton::clicked, this, [this] { bLimpiar_Click(); });
  connect(teclado_->Tecla(TecladoNumericoPos::kEntrar), &QPushButton::clicked, this, [this] { bAceptar_Click(); });

  bAceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {bAceptar_, bCancelar_}) {
    // Neither button takes the focus or acts as the default one, so the keys stay with the window
    // and its own handlers decide what they do.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(48);
  }
  connect(bAceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  auto* botones = new QHBoxLayout;
  botones->addWidget(bCancelar_);
  botones->addWidget(bAceptar_);

  auto* v = new QVBoxLayout(this);
  v->addWidget(titulo);
  v->addLayout(g);
  v->addWidget(teclado_);
  v->addLayout(botones);
  // A dialog takes no focus by itself by default; this policy lets it receive the keys and the
  // focus event handled below.
  setFocusPolicy(Qt::StrongFocus);
}

void frmPedirEfectivo::FijarMonto(const Monto& monto) {
  // The mask is read again with each amount, so a change in the regional settings shows from the
  // next payment on.
  mascara_ = AjustesCampos::regionales().sDefaultMascaraMoneda;
  entrada_.FijarMonto(monto);
  Mostrar();
}

void frmPedirEfectivo::Mostrar() {
  lbl_[1]->setText(FormatoValores::formatear(entrada_.MontoAPagar(), mascara_));
  lbl_[3]->setText(FormatoValores::formatear(entrada_.APagar(), mascara_));
  lbl_[5]->setText(FormatoValores::formatear(entrada_.Vuelto(), mascara_));
}

// Cerrar and Aceptado both close the window, but with opposite dialog results, which is how exec()
// tells them apart. The remaining effects leave it open, so after the message about an
// insufficient amount the customer's payment can still be corrected.
void frmPedirEfectivo::Efecto(EntradaEfectivo::Efecto efecto) {
  using E = EntradaEfectivo::Efecto;
  switch (efecto) {
    case E::Cambio: Mostrar(); break;
    case E::Pitido: QApplication::beep(); break;
    case E::Nada: break;
    case E::Cerrar: reject(); break;
    case E::Aceptado: accept(); break;
    case E::Insuficiente:
      ServicioMensajes::MsgBox(QStringLiteral("El monto a pagar no es suficiente"), vb::Exclamation,
                               QStringLiteral("Monto insuficiente"));
      break;
  }
}

void frmPedirEfectivo::bAceptar_Click() { Efecto(entrada_.Aceptar()); }
void frmPedirEfectivo::bBorrar_Click() { Efecto(entrada_.Borrar()); }
void frmPedirEfectivo::bComa_Click() { Efecto(entrada_.Coma()); }
void frmPedirEfectivo::bNumero_Click(int digito) { Efecto(entrada_.Digito(digito)); }
void frmPedirEfectivo::bLimpiar_Click() { Efecto(entrada_.Limpiar()); }
void frmPedirEfectivo::bCancelar_Click() { Efecto(entrada_.Cancelar()); }

void frmPedirEfectivo::keyPressEvent(QKeyEvent* e) {
  // The keys act when released; Enter and Escape must not reach the
  // dialog's own accept and reject.
  e->accept();
}

// The key codes of the digits are consecutive, so Key_7 minus Key_0 gives 7. Escape has no branch
// here and its press is swallowed above, so it does nothing.
void frmPedirEfectivo::keyReleaseEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    bNumero_Click(k - Qt::Key_0);
  } else if ((e->modifiers() & Qt::KeypadModifier) && (k == Qt::Key_Period || k == Qt::Key_Comma)) {
    bComa_Click();
  } else if (k == Qt::Key_Delete || k == Qt::Key_Backspace) {
    bBorrar_Click();
  } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    bAceptar_Click();
  }
  e->accept();
}

void frmPedirEfectivo::focusInEvent(QFocusEvent* e) {
  const QString decimal = AjustesCampos::regionales().sSepDecimal;
  if (QPushButton* coma = teclado_->Tecla(decimal.isEmpty() ? QStringLiteral(".") : decimal)) coma->setText(decimal);
  QDialog::focusInEvent(e);
}
