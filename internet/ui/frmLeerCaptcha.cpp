/*
 * Builds a fixed-size modal dialog by hand and rearranges it around the picture it is given. The
 * constructor records the panel's top and the dialog's height as designed, and EstablecerCaptcha
 * measures each later layout against those two numbers. The dialog ends accepted only through
 * bAceptar_Click, which also raises SeAcepto for the caller to test before reading the text.
 */
#include "ui/frmLeerCaptcha.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

// The designed layout: the picture's space at the top, the panel 240 twips
// (16 pixels) below it.
constexpr int kMargen = 8;
constexpr int kSeparacion = 16;
constexpr int kAnchoDialogo = 460;
constexpr int kAnchoImagen = 200;
constexpr int kAltoImagen = 70;
constexpr int kAltoBotones = 72;

}  // namespace

frmLeerCaptcha::frmLeerCaptcha(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Resolución de CAPTCHA"));
  setFont(QFont(QStringLiteral("Calibri")));
  setModal(true);

  pbCaptcha_ = new QLabel(this);
  pbCaptcha_->setObjectName(QStringLiteral("pbCaptcha"));
  pbCaptcha_->setGeometry((kAnchoDialogo - kAnchoImagen) / 2, kMargen, kAnchoImagen, kAltoImagen);
  pbCaptcha_->setAlignment(Qt::AlignCenter);

  pBotones_ = new QWidget(this);
  pBotones_->setObjectName(QStringLiteral("pBotones"));
  pBotones_->setGeometry(0, kMargen + kAltoImagen + kSeparacion, kAnchoDialogo, kAltoBotones);

  auto* etiqueta = new QLabel(QStringLiteral("Favor introduzca el texto que aparece en la imagen:"), pBotones_);
  etiqueta->setObjectName(QStringLiteral("Label1"));
  etiqueta->setGeometry(kMargen, 4, 300, 24);
  txtCaptcha_ = new QLineEdit(pBotones_);
  txtCaptcha_->setObjectName(QStringLiteral("txtCaptcha"));
  txtCaptcha_->setGeometry(kMargen + 304, 4, kAnchoDialogo - 2 * kMargen - 304, 24);
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), pBotones_);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setGeometry(kAnchoDialogo - 2 * 96 - 2 * kMargen, 36, 96, 28);
  bAceptar_->setDefault(true);
  bAceptar_->setAutoDefault(true);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), pBotones_);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setGeometry(kAnchoDialogo - 96 - kMargen, 36, 96, 28);
  bCancelar_->setAutoDefault(false);

  // The panel starts at 8 + 70 + 16 = 94 and is 72 high. QRect's bottom() is the last row inside,
  // 165, hence the + 1; with the margin the dialog is 174 high.
  setFixedSize(kAnchoDialogo, pBotones_->geometry().bottom() + 1 + kMargen);
  topBotonesInicial_ = pBotones_->y();
  altoInicial_ = height();

  connect(bAceptar_, &QPushButton::clicked, this, &frmLeerCaptcha::bAceptar_Click);
  // Esc and the close box end the same way as this button: not accepted.
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  txtCaptcha_->setFocus(Qt::OtherFocusReason);
}

void frmLeerCaptcha::EstablecerCaptcha(const QString& DireccionImagen) {
  QPixmap imagen;
  if (imagen.load(DireccionImagen)) {
    pbCaptcha_->setPixmap(imagen);
    pbCaptcha_->resize(imagen.size());
  } else {
    // Only the content goes: the label keeps its current size, so the layout below still has valid
    // measures.
    pbCaptcha_->clear();
  }
  // A picture wider than the dialog widens it rather than being cut.
  const int ancho = std::max(width(), pbCaptcha_->width() + 2 * kMargen);
  // A 500 x 120 picture gives a width of 500 + 16 = 516, puts the panel at 8 + 120 + 16 = 144 and
  // makes the height 174 + 144 - 94 = 224. The width starts from the current one, so a later,
  // narrower picture does not shrink it back.
  setFixedWidth(ancho);
  pBotones_->resize(ancho, pBotones_->height());
  pbCaptcha_->move((ancho - pbCaptcha_->width()) / 2, pbCaptcha_->y());

  pBotones_->move(pBotones_->x(), pbCaptcha_->y() + pbCaptcha_->height() + kSeparacion);
  // The dialog grows (or shrinks) by what the panel moved from where it
  // was designed.
  setFixedHeight(altoInicial_ + pBotones_->y() - topBotonesInicial_);
}

QString frmLeerCaptcha::TextoCaptha() const { return txtCaptcha_->text(); }

void frmLeerCaptcha::bAceptar_Click() {
  // An empty box leaves the dialog open with SeAcepto still false.
  if (txtCaptcha_->text().isEmpty()) return;
  SeAcepto = true;
  accept();
}
