/*
 * Builds a modal question with two exclusive radio buttons and keeps the answer in two members
 * that the caller reads once the dialog has ended. The toggled handlers keep modo_ in step with
 * the checked button, while aceptado_ turns true solely through the accept button. The
 * constructor's order matters: widgets and tags come first, then the resource texts, then the
 * spacer measured from the finished caption, and last the starting choice.
 */
#include "frmQryModoImpresion.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "errores/ErrorVB.h"
#include "ui/AnchoTitulo.h"
#include "ui/DibujoControles.h"
#include "ui/PictureBox.h"

frmQryModoImpresion::frmQryModoImpresion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmQryModoImpresion"));
  setFont(QFont(QStringLiteral("Calibri"), 10));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);
  // The tags set here and on the two push buttons have to be in place before CargarTextosRecursos
  // runs below. The push buttons are created without any text of their own.
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 45169);

  picture1_ = new PictureBox(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setFixedSize(48, 48);

  auto* opciones = new QVBoxLayout;
  const char* textos[2] = {"Presentar por pantalla y luego imprimir", "Directo a la tickera o impresora matricial"};
  for (int i = 0; i < 2; ++i) {
    opt_[i] = new QRadioButton(QString::fromUtf8(textos[i]), this);
    opt_[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
    opciones->addWidget(opt_[i]);
    // Changing the choice fires toggled on both buttons. Picking the second sends false from
    // opt_[0], which is ignored, and true from opt_[1], which stores eUsarVersionDOS.
    connect(opt_[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
      if (marcado) modo_ = i == 0 ? eUsarVersionWindows : eUsarVersionDOS;
    });
  }
  opciones->addStretch();

  bAceptar_ = new QPushButton(this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 101);
  bAceptar_->setDefault(true);
  bAceptar_->setAutoDefault(true);
  bCancelar_ = new QPushButton(this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, 102);
  bCancelar_->setAutoDefault(false);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(picture1_, 0, Qt::AlignTop);
  arriba->addSpacing(8);
  arriba->addLayout(opciones, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba, 1);
  todo->addLayout(botones);
  todo->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(opt_[0], opt_[1]);
  setTabOrder(opt_[1], bAceptar_);
  setTabOrder(bAceptar_, bCancelar_);

  // Esc and the close box reject, as the cancel button: nothing accepted.
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    // Set before accept(), because the caller reads Aceptado as soon as the modal run ends.
    aceptado_ = true;
    accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
  // Wide enough for the desktop to show the whole caption.
  const QMargins m = todo->contentsMargins();
  // The layout fixes the window's size, so the width has to come from an item inside it. The
  // margins are subtracted because the layout adds them again: a minimum of 300 with margins of 11
  // and 11 asks for 278. qMax avoids a negative width.
  todo->addSpacerItem(new QSpacerItem(qMax(0, AnchoTitulo::Minimo(windowTitle()) - m.left() - m.right()), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum));
  Local_PrepararForm();
  aceptado_ = false;

  try {
    DibujoControles::GDI_CargarResImagenTransparente(picture1_, 25001);
  } catch (const ErrorVB&) {
    // The question still works without its picture.
  }

  opt_[0]->setChecked(true);
  opt_[0]->setFocus();
  modo_ = eUsarVersionWindows;
}

bool frmQryModoImpresion::Local_PrepararForm() { return true; }

// Changes the captions alone; the first option still means eUsarVersionWindows and the second
// eUsarVersionDOS, whatever they say.
void frmQryModoImpresion::FijarTextosOpciones(const QString& opcion0, const QString& opcion1) {
  opt_[0]->setText(opcion0);
  opt_[1]->setText(opcion1);
}

// An index other than 0 or 1 gives null, so callers must check before using the result.
QRadioButton* frmQryModoImpresion::Opt(int indice) const {
  return indice >= 0 && indice < 2 ? opt_[indice] : nullptr;
}
