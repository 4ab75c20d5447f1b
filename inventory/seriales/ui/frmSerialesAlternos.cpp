/*
 * Collects the alternate serials of one main serial, in as many boxes as PrepararForm creates.
 * Enter or Tab in a box runs validar, which applies the format rule, compares the boxes with each
 * other and asks the entry window's model about duplicates and stock. A good serial moves the
 * focus to the next empty box, and the last one accepts the dialog through aceptar, which checks
 * all boxes again. The opener calls PrepararForm before showing it, then reads SeAcepto and
 * Alternos.
 */
#include "seriales/ui/frmSerialesAlternos.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "seriales/DocumentoSerial.h"
#include "seriales/ModeloSerialesRenglones.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

const QString frmSerialesAlternos::kIgualOriginal = QStringLiteral("Debe colocar un serial diferente al original");
const QString frmSerialesAlternos::kFaltaAlterno = QStringLiteral("Debe colocar un serial alterno en este campo");
const QString frmSerialesAlternos::kTituloGlobo = QStringLiteral("Error de validación");

// The model is held by reference, so it must outlive the dialog.
frmSerialesAlternos::frmSerialesAlternos(ModeloSerialesRenglones& ventana, QWidget* padre)
    : QDialog(padre), ventana_(ventana) {
  setObjectName(QStringLiteral("frmSerialesAlternos"));
  setWindowTitle(QStringLiteral("Introducir seriales adicionales de este Item"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this);
  auto* raiz = new QVBoxLayout(this);
  auto* aviso = new QLabel(
      QStringLiteral("Favor introduzca el serial adicional asociado al serial principal introducido:"), this);
  aviso->setWordWrap(true);
  raiz->addWidget(aviso);
  auto* principal = new QFormLayout;
  txtSerialOriginal_ = new QLabel(this);
  txtSerialOriginal_->setObjectName(QStringLiteral("txtSerialOriginal"));
  txtSerialOriginal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  principal->addRow(QStringLiteral("Serial Principal:"), txtSerialOriginal_);
  raiz->addLayout(principal);
  zonaCajas_ = new QWidget(this);
  new QFormLayout(zonaCajas_);
  raiz->addWidget(zonaCajas_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {bAceptar_, bCancelar_}) b->setAutoDefault(false);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  connect(bAceptar_, &QPushButton::clicked, this, [this] { aceptar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
}

// The constructor leaves the box area empty, so this must run before the dialog is shown. It may
// run again: the old boxes are replaced.
void frmSerialesAlternos::PrepararForm(const QString& serialOriginal, qint32 tipoReglaSerial, qint32 numeroAlternos) {
  reglas_.TipoRegla(tipoReglaSerial);
  original_ = serialOriginal;
  txtSerialOriginal_->setText(serialOriginal);
  auto* forma = static_cast<QFormLayout*>(zonaCajas_->layout());
  while (forma->rowCount() > 0) forma->removeRow(0);
  // removeRow deleted the boxes themselves, so the old pointers must go before anything reads
  // them.
  cajas_.clear();
  // One box for each complementary serial the department asks for.
  const int n = qMax(1, numeroAlternos);
  // A count of 0 still gives one box, with an unnumbered caption. A count of 3 gives captions 1 to
  // 3 on boxes named with 0 to 2.
  for (int i = 0; i < n; ++i) {
    auto* caja = new QLineEdit(zonaCajas_);
    caja->setObjectName(QStringLiteral("txtSerialSecundario_%1").arg(i));
    caja->setMinimumWidth(240);
    caja->installEventFilter(this);
    forma->addRow(n == 1 ? QStringLiteral("Serial Adicional:") : QStringLiteral("Serial Adicional %1:").arg(i + 1),
                  caja);
    cajas_ << caja;
  }
  cajas_.first()->setFocus();
}

QStringList frmSerialesAlternos::Alternos() const {
  QStringList a;
  for (const QLineEdit* c : cajas_) a << c->text();
  return a;
}

bool frmSerialesAlternos::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja && cajas_.contains(caja)) {
    if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab) {
        if (validar(caja)) {
          // The next empty box, or the window accepted once all are filled.
          for (QLineEdit* c : cajas_)
            if (c->text().isEmpty()) {
              c->setFocus(Qt::TabFocusReason);
              return true;
            }
          aceptar();
        }
        // The key is used up even when the check fails, so the focus stays on the box to be
        // corrected.
        return true;
      }
    } else if (evento->type() == QEvent::FocusIn) {
      QTimer::singleShot(0, caja, &QLineEdit::selectAll);
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

bool frmSerialesAlternos::validar(QLineEdit* caja) {
  // A message shown during a check can bring events back here, and a second check must not start
  // inside the first.
  if (validando_) return false;
  // The flag is set as the guard is built and dropped by its destructor, whichever return is
  // taken.
  struct Guardia {
    bool& b;
    ~Guardia() { b = false; }
  } guardia{validando_ = true};
  // The cleaned text goes back into the box even if a later check fails: " ab12 " shows as AB12.
  QString texto = caja->text().trimmed().toUpper();
  caja->setText(texto);
  if (texto.isEmpty()) return false;
  if (texto.compare(original_, Qt::CaseInsensitive) == 0) {
    CamposFormulario::mostrarGlobo(caja, kIgualOriginal, kTituloGlobo, 48);
    return false;
  }
  if (!reglas_.Procesar(texto)) {
    // A serial that breaks the format rule is wiped and must be typed again, while the other
    // refusals leave the text for correction.
    caja->clear();
    return false;
  }
  // Two boxes of one serial may not hold the same alternate either.
  for (QLineEdit* otra : cajas_)
    if (otra != caja && otra->text().compare(texto, Qt::CaseInsensitive) == 0) {
      CamposFormulario::mostrarGlobo(caja, ModeloSerialesRenglones::kDuplicado + texto, kTituloGlobo, 48);
      return false;
    }
  if (ventana_.SerialDuplicado(texto)) return false;
  // It starts as an error, so the serial passes just when the check ran and reported kOK.
  qint32 estado = EstadoSerial::kErrorVerificar, codigo = -1;
  if (!ventana_.VerificarSerial(texto, estado, codigo) || estado != EstadoSerial::kOK) return false;
  caja->setText(texto);
  return true;
}

void frmSerialesAlternos::aceptar() {
  // Empty boxes are looked for first because validar refuses them without a message.
  for (QLineEdit* c : cajas_) {
    if (c->text().trimmed().isEmpty()) {
      CamposFormulario::mostrarGlobo(c, kFaltaAlterno, kTituloGlobo, 48);
      c->setFocus();
      return;
    }
  }
  // A box typed but never left is checked here.
  for (QLineEdit* c : cajas_)
    if (!validar(c)) {
      c->setFocus();
      return;
    }
  seAcepto_ = true;
  done(QDialog::Accepted);
}

// Accepting ends in done() and does not pass here, so this marks just the ways of cancelling.
void frmSerialesAlternos::reject() {
  seAcepto_ = false;
  QDialog::reject();
}
