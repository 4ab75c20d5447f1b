#include "ui/CuadroImagenWidget.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

QSize CuadroImagenWidget::TamanoPixeles() const { return widget_ ? widget_->size() : QSize(); }

void CuadroImagenWidget::MostrarImagen(const QImage& imagen) {
  if (!widget_) return;
  const QPixmap p = imagen.isNull() ? QPixmap() : QPixmap::fromImage(imagen);
  if (auto* l = qobject_cast<QLabel*>(widget_.data())) {
    l->setPixmap(p);
  } else if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) {
    b->setIcon(p.isNull() ? QIcon() : QIcon(p));
    if (!p.isNull()) b->setIconSize(p.size());
  }
}
