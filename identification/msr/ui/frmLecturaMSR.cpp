#include "msr/ui/frmLecturaMSR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "msr/clsLectorMSR.h"

namespace {

// A card going down the reader's slot, drawn so that no picture file is
// needed.
QPixmap DibujoDeslizar() {
  QPixmap p(160, 110);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(60, 60, 60), 2));
  g.setBrush(QColor(90, 90, 100));
  g.drawRoundedRect(QRectF(10, 70, 140, 30), 6, 6);
  g.setBrush(QColor(30, 30, 30));
  g.drawRect(QRectF(20, 72, 120, 6));
  g.setBrush(QColor(70, 130, 200));
  g.drawRoundedRect(QRectF(30, 10, 100, 64), 6, 6);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(20, 20, 20));
  g.drawRect(QRectF(30, 20, 100, 10));
  g.setPen(QPen(QColor(200, 40, 40), 3));
  g.drawLine(QPointF(145, 20), QPointF(145, 60));
  g.drawLine(QPointF(145, 60), QPointF(139, 52));
  g.drawLine(QPointF(145, 60), QPointF(151, 52));
  return p;
}

}  // namespace

frmLecturaMSR::frmLecturaMSR(clsLectorMSR& lector, QWidget* dueno) : QDialog(dueno) {
  setObjectName(QStringLiteral("frmLecturaMSR"));
  setWindowTitle(QStringLiteral("Lectura de banda magnética"));
  lbInstrucciones_ = new QLabel(lector.Estado(), this);
  lbInstrucciones_->setObjectName(QStringLiteral("lbInstrucciones"));
  lbInstrucciones_->setWordWrap(true);
  lbInstrucciones_->setMinimumWidth(220);
  imgSwipe_ = new QLabel(this);
  imgSwipe_->setObjectName(QStringLiteral("ImgSwipe"));
  imgSwipe_->setPixmap(DibujoDeslizar());
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar (Esc)"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);

  auto* fila = new QHBoxLayout;
  fila->addWidget(imgSwipe_);
  fila->addWidget(lbInstrucciones_, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(fila);
  todo->addLayout(botones);

  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(&lector, &clsLectorMSR::EstadoCambiado, lbInstrucciones_, &QLabel::setText);
  connect(&lector, &clsLectorMSR::Terminada, this, &QDialog::accept);
}

bool frmLecturaMSR::EsperarLectura(clsLectorMSR& lector, QWidget* dueno) {
  if (!lector.EsperarLectura()) return false;
  frmLecturaMSR ventana(lector, dueno);
  ventana.exec();
  return true;
}
