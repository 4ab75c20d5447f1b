#include "ui/frmDLGOpcionesTouch.h"

#include <QKeyEvent>
#include <QPushButton>

#include "dialogos/ReglasPromptOpciones.h"
#include "errores/ErrorVB.h"
#include "ui/DibujoControles.h"
#include "ui/EnterEnBotones.h"
#include "ui/PictureBox.h"
#include "ui/VistaPreviaTeclas.h"

namespace {
// Design geometry, in pixels; NumeroOpciones moves things from here.
constexpr int kMargen = 12;
constexpr int kIzquierda = kMargen + 48 + kMargen;
constexpr int kAncho = 420;
constexpr int kAlto = 64;
// 180 twips between buttons.
constexpr int kSeparacion = 12;
}  // namespace

frmDLGOpcionesTouch::frmDLGOpcionesTouch(QWidget* parent, int numero)
    : QDialog(parent), opt_(static_cast<std::size_t>(qMax(1, numero))) {
  setObjectName(QStringLiteral("frmDLGOpcionesTouch"));
  setFont(QFont(QStringLiteral("Calibri"), 14));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  pb_ = new PictureBox(this);
  pb_->setObjectName(QStringLiteral("pb"));
  pb_->setGeometry(kMargen, kMargen, 48, 48);

  int y = kMargen;
  for (std::size_t i = 0; i < opt_.size(); ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("opt%1").arg(i));
    // Enter presses only the button made the default, never the one that
    // happens to have the focus.
    b->setAutoDefault(false);
    b->setGeometry(kIzquierda, y, kAncho, kAlto);
    const int indice = static_cast<int>(i);
    connect(b, &QPushButton::clicked, this, [this, indice] { elegir(indice); });
    opt_[i] = b;
    y += kAlto + kSeparacion;
  }
  bCancelar_ = new QPushButton(QStringLiteral("Esc - Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  bCancelar_->setGeometry(kIzquierda, y, kAncho, kAlto);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDLGOpcionesTouch::reject);
  setFixedSize(kIzquierda + kAncho + kMargen, y + kAlto + kMargen);

  try {
    DibujoControles::GDI_CargarResImagenTransparente(pb_, 25001);
  } catch (const ErrorVB&) {
    // The question still works without its picture.
  }

  new VistaPreviaTeclas(this, [this](QKeyEvent* e) { return teclaPrevia(e); });
  setProperty(EnterEnBotones::kSoloPredeterminado, true);
}

void frmDLGOpcionesTouch::NumeroOpciones(const qint32& n) {
  const int paso = opt_[0]->height() + kSeparacion;
  int y = opt_[0]->y();
  const int t0 = bCancelar_->y();
  for (std::size_t i = 0; i < opt_.size(); ++i) {
    opt_[i]->move(opt_[i]->x(), y);
    if (static_cast<qint32>(i) < n) {
      opt_[i]->setVisible(true);
      y += paso;
    } else {
      opt_[i]->setVisible(false);
    }
  }
  bCancelar_->move(bCancelar_->x(), y);
  setFixedHeight(height() + (y - t0));
}

void frmDLGOpcionesTouch::reject() {
  Cancelado = true;
  QDialog::reject();
}

void frmDLGOpcionesTouch::elegir(int indice) {
  OpcionElegida = static_cast<qint16>(indice);
  Cancelado = false;
  accept();
}

bool frmDLGOpcionesTouch::teclaPrevia(QKeyEvent* e) {
  const int i = ReglasPromptOpciones::indiceDeTecla(e->key(), e->modifiers(), TotalOpciones);
  if (i < 0) return false;
  elegir(i);
  return true;
}
