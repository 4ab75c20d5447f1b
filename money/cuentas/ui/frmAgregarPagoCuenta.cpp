/*
 * Edits the amount one payment applies to a movement, working directly on the caller's
 * MontoAPagarMovimiento. The event filter on the amount box swaps between plain text for typing
 * and the masked text for reading, and sends what was typed through txtAPagar_Validate, which lets
 * the proposal accept or refuse it. The discount box and a typed amount exclude each other. Saving
 * marks the proposal as accepted, and that mark is the dialog's answer.
 */
#include "cuentas/ui/frmAgregarPagoCuenta.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {
// Twips of the layout, at 15 a pixel.
QRect tw(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

// monto_ is a reference to the caller's object, which must outlive the dialog. Amounts set here
// reach it at once, so after a cancel the caller has to look at Aceptar() before using them.
frmAgregarPagoCuenta::frmAgregarPagoCuenta(MontoAPagarMovimiento& monto, ClaseCuenta clase, QWidget* padre)
    : QDialog(padre), monto_(monto), clase_(clase), mascara_(QStringLiteral("#,##0.00")) {
  setObjectName(QStringLiteral("frmAgregarPagoCuenta"));
  setWindowTitle(QStringLiteral("Establecer pago a cuenta"));
  setFixedSize(7530 / 15, 2205 / 15);
  auto etiqueta = [this](const QString& texto, const QRect& r, const char* nombre) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(r);
    return l;
  };
  etiqueta(QStringLiteral("Concepto:"), tw(180, 180, 1575, 255), "Label1");
  lblConcepto_ = etiqueta(monto_.Concepto, tw(1860, 180, 5475, 555), "lblConcepto");
  lblConcepto_->setWordWrap(true);
  lblConcepto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  etiqueta(QStringLiteral("Saldo:"), tw(180, 840, 1575, 255), "lbl2");
  txtMonto_ = etiqueta(QString(), tw(1860, 840, 2055, 255), "txtMonto");
  txtMonto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  chk_ = new QCheckBox(QStringLiteral("Calcular Pronto Pago"), this);
  chk_->setObjectName(QStringLiteral("chkCalcularDescuento"));
  chk_->setGeometry(tw(4020, 840, 3315, 255));
  etiqueta(QStringLiteral("A pagar:"), tw(180, 1200, 1575, 255), "lbl0");
  txtAPagar_ = new QLineEdit(this);
  txtAPagar_->setObjectName(QStringLiteral("txtAPagar"));
  txtAPagar_->setGeometry(tw(1860, 1200, 2055, 285));
  txtAPagar_->setAlignment(Qt::AlignRight);
  txtAPagar_->installEventFilter(this);
  etiqueta(QStringLiteral("Resta:"), tw(4020, 1200, 1155, 255), "lbl1");
  txtResta_ = etiqueta(QString(), tw(5280, 1200, 2055, 255), "txtResta");
  txtResta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bGuardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->setGeometry(tw(4920, 1620, 1155, 375));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setGeometry(tw(6180, 1620, 1155, 375));
  // Return is handled by the event filter as a step to the next control; an auto-default button
  // would take it as a click and save too early.
  for (QPushButton* b : {bGuardar_, bCancelar_}) b->setAutoDefault(false);
  connect(bGuardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(chk_, &QCheckBox::clicked, this, [this] { chkCalcularDescuento_Click(); });
  chk_->installEventFilter(this);
  ActualizarMontos();
  txtAPagar_->setFocus();
}

QString frmAgregarPagoCuenta::formato(const Monto& m) const { return FormatoValores::formatear(m, mascara_); }

void frmAgregarPagoCuenta::ActualizarMontos() {
  txtMonto_->setText(formato(monto_.Saldo()));
  txtAPagar_->setText(formato(monto_.APagar()));
  txtResta_->setText(formato(monto_.Resta()));
}

bool frmAgregarPagoCuenta::txtAPagar_Validate() {
  QString aviso;
  const QString texto = txtAPagar_->text().trimmed();
  // A refusal comes with its reason in aviso, which goes to the balloon and is kept for
  // UltimoAviso.
  auto r = monto_.FijarAPagar(texto, aviso);
  if (r == MontoAPagarMovimiento::Validacion::NoEsMonto) {
    // The amount as shown (with its grouping) is what it was.
    if (texto == formato(monto_.APagar())) r = MontoAPagarMovimiento::Validacion::Aceptada;
  }
  if (r != MontoAPagarMovimiento::Validacion::Aceptada) {
    aviso_ = aviso;
    QToolTip::showText(txtAPagar_->mapToGlobal(QPoint(0, txtAPagar_->height())), aviso, txtAPagar_);
    // The focus stays with what was typed, to be mended.
    retenido_ = true;
    // Setting the focus raises FocusIn, whose branch in eventFilter would replace the typed text
    // with the stored amount; retenido_ makes that branch step aside.
    txtAPagar_->setFocus();
    retenido_ = false;
    txtAPagar_->selectAll();
    return false;
  }
  // The balance and the remainder are rewritten only if something was typed since the box got the
  // focus. The box itself is left alone here; losing the focus is what puts the mask back on it.
  if (tecleado_) {
    txtMonto_->setText(formato(monto_.Saldo()));
    txtResta_->setText(formato(monto_.Resta()));
  }
  return true;
}

void frmAgregarPagoCuenta::chkCalcularDescuento_Click() {
  // Asking for the discount may open other windows whose events come back here, so a nested call
  // is dropped until the first one ends.
  if (enClick_) return;
  enClick_ = true;
  if (chk_->isChecked()) {
    QString aviso;
    if (!monto_.SolicitarDescuentoProntoPago(clase_, this, aviso)) {
      ServicioMensajes::MsgBox(aviso, vb::Exclamation, Seguridad::NombreProducto());
      // setChecked does not raise clicked, so unticking after a refusal does not run this handler
      // a second time.
      chk_->setChecked(false);
    }
  } else {
    monto_.QuitarDescuento();
  }
  ActualizarMontos();
  enClick_ = false;
}

void frmAgregarPagoCuenta::bGuardar_Click() {
  // A refused amount keeps the dialog open with the focus on it; only a valid one reaches
  // monto_.Aceptar().
  if (!txtAPagar_Validate()) return;
  monto_.Aceptar();
  // Hiding first matters for the amount box: it loses the focus while the window is no longer
  // visible, and FocusOut then skips the validation.
  hide();
  accept();
}

void frmAgregarPagoCuenta::bCancelar_Click() {
  hide();
  reject();
}

void frmAgregarPagoCuenta::closeEvent(QCloseEvent* e) {
  // The close box hides: the caller still reads the dialog.
  e->accept();
  reject();
}

bool frmAgregarPagoCuenta::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtAPagar_) {
    switch (evento->type()) {
      case QEvent::FocusIn:
        // Coming back to the window is not entering the box again.
        if (retenido_ || static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason) break;
        tecleado_ = false;
        // Plain text without the mask, all selected, so the first key replaces the amount.
        txtAPagar_->setText(monto_.APagar().aTextoLocal());
        txtAPagar_->selectAll();
        break;
      case QEvent::FocusOut:
        // Switching to another window is not leaving the box, so what is half typed is neither
        // checked nor reformatted.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason) break;
        if (!isVisible() || !txtAPagar_Validate()) break;
        txtAPagar_->setText(formato(monto_.APagar()));
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          if (txtAPagar_Validate()) focusNextChild();
          return true;
        }
        const QString t = k->text();
        // These keys alter the amount: digits, comma, point, minus, Backspace and Delete. A letter
        // such as "a" is printable and not among them, so it is swallowed below; control
        // characters, such as Tab's, are not printable and go on to the box.
        const bool cambia = (!t.isEmpty() && (t.at(0).isDigit() || t == QLatin1String(",") ||
                                              t == QLatin1String(".") || t == QLatin1String("-"))) ||
                            k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
        if (!t.isEmpty() && t.at(0).isPrint() && !cambia) return true;  // only amounts get through
        if (cambia) {
          tecleado_ = true;
          if (chk_->isChecked()) {
            // A typed amount and the discount do not go together: the
            // amount goes back to the balance.
            chk_->setChecked(false);
            // Called by hand because setChecked raises no clicked; being unticked, the box now
            // takes the path that removes the discount. The key that caused this is consumed, and
            // the restored amount is left selected for the next one to replace.
            chkCalcularDescuento_Click();
            txtAPagar_->setText(monto_.APagar().aTextoLocal());
            txtAPagar_->selectAll();
            return true;
          }
        }
        break;
      }
      default:
        break;
    }
  }
  if (objeto == chk_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
