/*
 * Shows one check box per section of the daily summary and hands the marks back as an array in the
 * same order. The boxes are the only store of the choice, so Estados can be read after the dialog
 * has been hidden. Accepting ends the dialog at once, whereas a close event first passes through
 * SolicitarCierre, which tells the user's close box from a close made by the program.
 */
#include "frmSeccionesReporte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "engine/AyudasDialogosReporte.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "ui/AnchoTitulo.h"

frmSeccionesReporte::frmSeccionesReporte(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSeccionesReporte"));
  setWindowTitle(QStringLiteral("Secciones a mostrar del reporte"));
  setFont(QFont(QStringLiteral("Calibri"), 10));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* todo = new QVBoxLayout(this);
  QWidget* anterior = nullptr;
  for (int i = 0; i < SeccionesResumenDiario::kSecciones; ++i) {
    chk_[i] = new QCheckBox(SeccionesResumenDiario::Texto(i), this);
    chk_[i]->setObjectName(QStringLiteral("chkSec_%1").arg(i));
    chk_[i]->setChecked(true);
    // Sends the box's events through eventFilter below, which gives Enter its meaning there.
    chk_[i]->installEventFilter(this);
    todo->addWidget(chk_[i]);
    // Chains each box to the one before it; the first has none. After the loop anterior is the
    // last box, and the button is linked behind it.
    if (anterior) setTabOrder(anterior, chk_[i]);
    anterior = chk_[i];
  }
  command1_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setAutoDefault(false);
  todo->addSpacing(6);
  todo->addWidget(command1_, 0, Qt::AlignHCenter);
  const QMargins m = todo->contentsMargins();
  todo->addSpacerItem(new QSpacerItem(qMax(0, AnchoTitulo::Minimo(windowTitle()) - m.left() - m.right()), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum));
  todo->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(anterior, command1_);
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
}

QCheckBox* frmSeccionesReporte::chkSec(int indice) const {
  return indice >= 0 && indice < SeccionesResumenDiario::kSecciones ? chk_[indice] : nullptr;
}

// Position i of the result belongs to box i, the same index that gave it its text.
SeccionesResumenDiario::Estados frmSeccionesReporte::Estados() const {
  SeccionesResumenDiario::Estados e{};
  for (int i = 0; i < SeccionesResumenDiario::kSecciones; ++i) e[i] = chk_[i]->isChecked();
  return e;
}

bool frmSeccionesReporte::eventFilter(QObject* objeto, QEvent* e) {
  // Enter on a box moves on, as Tab does.
  if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, e)) return true;
  return QDialog::eventFilter(objeto, e);
}

// When the helper returns true the request has been dealt with by hiding, and false tells
// closeEvent not to close. Otherwise cancelar decides. Ending with Accepted gives the same result
// code as the accept button, so the caller cannot tell the two apart by it.
bool frmSeccionesReporte::SolicitarCierre(qint32 modoCierre) {
  bool cancelar = false;
  if (AyudasDialogosReporte::ControlarCierreVentana(isVisible(), windowTitle(), cancelar, modoCierre)) {
    // Hidden, the boxes stay as the user left them for the caller.
    if (isVisible()) done(QDialog::Accepted);
    return false;
  }
  return !cancelar;
}

void frmSeccionesReporte::closeEvent(QCloseEvent* e) {
  // The window system's close box arrives as a spontaneous close; a close
  // the program asks (its end) does not.
  if (!SolicitarCierre(e->spontaneous() ? 0 : 1)) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
