#include "ui/ventanas/IconosForm.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace {
// The program's own mark, drawn so no picture has to be shipped: a blue
// rounded square with a white "V".
QPixmap dibujar(int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0x1f, 0x5f, 0xa8));
  g.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 6.0, lado / 6.0);
  QPen pluma(Qt::white);
  pluma.setWidthF(lado / 7.0);
  pluma.setCapStyle(Qt::RoundCap);
  pluma.setJoinStyle(Qt::RoundJoin);
  g.setPen(pluma);
  const QPointF v[] = {{lado * 0.25, lado * 0.25}, {lado * 0.5, lado * 0.78}, {lado * 0.75, lado * 0.25}};
  g.drawPolyline(v, 3);
  return p;
}
}  // namespace

QIcon IconosForm::IconoRecurso(const QString& recurso) {
  if (recurso.compare(QStringLiteral("AAA"), Qt::CaseInsensitive) != 0) return {};
  // Shared, like the system keeps a loaded icon: drawn once per process.
  static const QIcon icono = [] {
    QIcon i;
    for (int lado : {16, 24, 32, 48, 64, 256}) i.addPixmap(dibujar(lado));
    return i;
  }();
  return icono;
}

QWidget* IconosForm::DuenoSuperior(QWidget* ventana) {
  if (!ventana) return nullptr;
  QWidget* w = ventana->window();
  while (w->parentWidget()) w = w->parentWidget()->window();
  return w;
}

void IconosForm::EstablecerIconoFormulario(QWidget* ventana, const QString& recurso, bool incluirDueno) {
  EstablecerIconoVentana(ventana, recurso, incluirDueno);
}

void IconosForm::EstablecerIconoVentana(QWidget* ventana, const QString& recurso, bool incluirDueno) {
  if (!ventana) return;
  const QIcon icono = IconoRecurso(recurso);
  if (icono.isNull()) return;
  // One icon carries both the large and the small size the desktop asks for.
  if (incluirDueno) DuenoSuperior(ventana)->setWindowIcon(icono);
  ventana->setWindowIcon(icono);
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icono);
}
