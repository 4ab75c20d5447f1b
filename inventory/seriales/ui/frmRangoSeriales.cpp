/*
 * Asks for the two ends of a numeric serial range and keeps them in ascending order for the opener
 * to read. The event filter leads the user from the first box to the second and on to the accept
 * button, and leaving the first box prepares the second. The opener sets the number of check
 * characters before showing the dialog, because both that preparation and the ordering in guardar
 * depend on it.
 */
#include "seriales/ui/frmRangoSeriales.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

const QString frmRangoSeriales::kLongitudesDistintas = QStringLiteral("Las longitudes de los campos no coinciden");

frmRangoSeriales::frmRangoSeriales(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmRangoSeriales"));
  setWindowTitle(QStringLiteral("Ingresar Serie"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this);
  auto* raiz = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  lblDesde_ = new QLabel(QStringLiteral("Desde:"), this);
  lblHasta_ = new QLabel(QStringLiteral("Hasta:"), this);
  txtDesde_ = new QLineEdit(this);
  txtDesde_->setObjectName(QStringLiteral("txtDesde"));
  txtHasta_ = new QLineEdit(this);
  txtHasta_->setObjectName(QStringLiteral("txtHasta"));
  // Digits only: a range is made of numbers.
  for (QLineEdit* t : {txtDesde_, txtHasta_}) {
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
    t->setMinimumWidth(220);
    t->installEventFilter(this);
  }
  lblDesde_->setBuddy(txtDesde_);
  lblHasta_->setBuddy(txtHasta_);
  rejilla->addWidget(lblDesde_, 0, 0);
  rejilla->addWidget(txtDesde_, 0, 1);
  rejilla->addWidget(lblHasta_, 1, 0);
  rejilla->addWidget(txtHasta_, 1, 1);
  raiz->addLayout(rejilla);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  bGuardar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {bGuardar_, bCancelar_}) b->setAutoDefault(false);
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  connect(bGuardar_, &QPushButton::clicked, this, [this] { guardar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmRangoSeriales::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtDesde_ || objeto == txtHasta_) {
    auto* caja = static_cast<QLineEdit*>(objeto);
    switch (evento->type()) {
      case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
          // Enter as Tab: the box is validated by leaving it.
          if (caja == txtDesde_) txtHasta_->setFocus(Qt::TabFocusReason);
          else bGuardar_->setFocus(Qt::TabFocusReason);
          // The key stops here, so the dialog never sees it as a press of a default button.
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
        if (caja == txtDesde_) {
          // Deferred to the next turn of the event loop, after the line edit has done its own
          // focus handling, which could undo the selection.
          QTimer::singleShot(0, txtDesde_, &QLineEdit::selectAll);
        } else {
          // Nothing to type in the "to" box before the "from" one.
          if (txtDesde_->text().trimmed().isEmpty()) {
            QTimer::singleShot(0, txtDesde_, [this] { txtDesde_->setFocus(Qt::OtherFocusReason); });
          } else {
            // Entering by Tab selects the whole text, and the first key would then wipe the copied
            // serial. With the cursor at the end, 1205 becomes 1239 by retyping two digits.
            QTimer::singleShot(0, txtHasta_, [this] {
              txtHasta_->deselect();
              txtHasta_->end(false);
            });
          }
        }
        break;
      case QEvent::FocusOut: {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Switching to another window or opening a context menu is not leaving the box. Without
        // this test, coming back would find the second box rewritten by validarDesde.
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) break;
        caja->setText(caja->text().trimmed());
        if (caja == txtDesde_) validarDesde();
        break;
      }
      default:
        break;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// With no check character only the last digits of the "to" serial need
// typing; with one, the whole of it.
void frmRangoSeriales::validarDesde() {
  // This runs each time the first box is left and replaces whatever the second one held.
  if (verificacion_ != 0) txtHasta_->clear();
  else txtHasta_->setText(txtDesde_->text());
}

void frmRangoSeriales::guardar() {
  QString desde = txtDesde_->text().trimmed();
  QString hasta = txtHasta_->text().trimmed();
  if (desde.isEmpty()) {
    QString campo = lblDesde_->text();
    campo.remove(QLatin1Char(':'));
    CamposFormulario::mostrarGlobo(txtDesde_, QStringLiteral("Debe ingresar un valor en el campo ") + campo,
                                   windowTitle(), 48);
    return;
  }
  // An empty second box means a range of one serial, which is also what accepting straight after a
  // cleared box gives.
  if (hasta.isEmpty()) hasta = desde;
  if (desde.size() != hasta.size()) {
    CamposFormulario::mostrarGlobo(txtDesde_, kLongitudesDistintas, windowTitle(), 48);
    return;
  }
  // The check characters at the end take no part in the order. With one of them, 1239 and 1205 are
  // compared as 123 and 120 and swapped. Comparing as text gives numeric order because both ends
  // have the same length, which was tested just before.
  const qsizetype n = desde.size() - verificacion_;
  if (desde.left(n) > hasta.left(n)) std::swap(desde, hasta);
  txtDesde_->setText(desde);
  txtHasta_->setText(hasta);
  desde_ = desde;
  hasta_ = hasta;
  // The length counts the check characters too: 4 for 1205.
  longitud_ = static_cast<qint16>(desde.size());
  aceptar_ = true;
  done(QDialog::Accepted);
}

// Cancel, Esc and the title bar all come through here, while guardar ends with done() and so keeps
// its true.
void frmRangoSeriales::reject() {
  aceptar_ = false;
  QDialog::reject();
}
