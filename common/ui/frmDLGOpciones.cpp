/*
 * Builds one radio button per alternative and leaves the answer in public fields. A choice comes
 * in two ways: toggling a button records its index and waits for the accept button, while a key
 * caught by VistaPreviaTeclas marks, records and accepts in one step. The caller sets
 * TotalOpciones before showing the window, since the key rule is given that number and not the
 * count of buttons.
 */
#include "ui/frmDLGOpciones.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "dialogos/ReglasPromptOpciones.h"
#include "errores/ErrorVB.h"
#include "texto/TablaCadenas.h"
#include "ui/AnchoTitulo.h"
#include "ui/DibujoControles.h"
#include "ui/PictureBox.h"
#include "ui/VistaPreviaTeclas.h"

frmDLGOpciones::frmDLGOpciones(QWidget* parent, int numero)
    : QDialog(parent), opt_(static_cast<std::size_t>(qMax(1, numero))) {
  setObjectName(QStringLiteral("frmDLGOpciones"));
  setFont(QFont(QStringLiteral("Calibri"), 10));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  pb_ = new PictureBox(this);
  pb_->setObjectName(QStringLiteral("pb"));
  pb_->setFixedSize(48, 48);

  auto* opciones = new QVBoxLayout;
  for (std::size_t i = 0; i < opt_.size(); ++i) {
    auto* o = new QRadioButton(this);
    o->setObjectName(QStringLiteral("opt%1").arg(i));
    const auto indice = static_cast<qint16>(i);
    connect(o, &QRadioButton::toggled, this, [this, indice](bool marcado) {
      // Moving from option 0 to 2 emits toggled for both; only the button that became marked
      // stores its index.
      if (marcado) OpcionElegida = indice;
    });
    opciones->addWidget(o);
    opt_[i] = o;
  }
  opciones->addStretch();

  const TablaCadenas& cadenas = TablaCadenas::zelVuzazir();
  bAceptar_ = new QPushButton(cadenas.texto(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(cadenas.texto(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    Cancelado = false;
    accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, &frmDLGOpciones::reject);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(pb_, 0, Qt::AlignTop);
  arriba->addSpacing(8);
  arriba->addLayout(opciones, 1);
  auto* botones = new QHBoxLayout;
  anchoTitulo_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  botones->addItem(anchoTitulo_);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba, 1);
  todo->addLayout(botones);
  todo->setSizeConstraint(QLayout::SetFixedSize);

  try {
    DibujoControles::GDI_CargarResImagenTransparente(pb_, 25001);
  } catch (const ErrorVB&) {
    // The question still works without its picture.
  }

  new VistaPreviaTeclas(this, [this](QKeyEvent* e) { return teclaPrevia(e); });
}

void frmDLGOpciones::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The title may change before the constructor has made the spacer.
  if (e->type() != QEvent::WindowTitleChange || !anchoTitulo_) return;
  const int titulo = AnchoTitulo::Minimo(windowTitle());
  const int botones = bAceptar_->sizeHint().width() + bCancelar_->sizeHint().width();
  // A caption needing 300 pixels over two buttons of 75 gives a spacer of 150; wider buttons give
  // 0. The new size counts only once the layout is invalidated.
  anchoTitulo_->changeSize(qMax(0, titulo - botones), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  if (layout()) layout()->invalidate();
}

// Esc and the title bar's close box also end here.
void frmDLGOpciones::reject() {
  Cancelado = true;
  QDialog::reject();
}

bool frmDLGOpciones::teclaPrevia(QKeyEvent* e) {
  const int i = ReglasPromptOpciones::indiceDeTecla(e->key(), e->modifiers(), TotalOpciones);
  if (i < 0) return false;
  opt_[static_cast<std::size_t>(i)]->setChecked(true);
  // setChecked emits nothing if the option was already marked, so the index is stored here as
  // well.
  OpcionElegida = static_cast<qint16>(i);
  Cancelado = false;
  accept();
  return true;
}
