/*
 * Remembers how the bar looked when last painted whole and drops a range change that would draw
 * the same picture again. paintEvent stores that look through FiguraActual, and sliderChange
 * compares against it before QScrollBar can schedule a repaint.
 */
#include "modelo/ui/BarraLineasPos.h"

#include <QPaintEvent>
#include <QStyleOptionSlider>

BarraLineasPos::BarraLineasPos(Qt::Orientation orientacion, QWidget* parent) : QScrollBar(orientacion, parent) {}

bool BarraLineasPos::Figura::operator==(const Figura& o) const {
  return rect == o.rect && ranura == o.ranura && asa == o.asa && paginaAntes == o.paginaAntes &&
         paginaDespues == o.paginaDespues && lineaAntes == o.lineaAntes && lineaDespues == o.lineaDespues &&
         estado == o.estado && enMinimo == o.enMinimo && enMaximo == o.enMaximo && sinRecorrido == o.sinRecorrido;
}

BarraLineasPos::Figura BarraLineasPos::FiguraActual() const {
  QStyleOptionSlider opcion;
  initStyleOption(&opcion);
  const auto parte = [&](QStyle::SubControl p) {
    return style()->subControlRect(QStyle::CC_ScrollBar, &opcion, p, this);
  };
  Figura f;
  f.rect = opcion.rect;
  f.ranura = parte(QStyle::SC_ScrollBarGroove);
  f.asa = parte(QStyle::SC_ScrollBarSlider);
  f.paginaAntes = parte(QStyle::SC_ScrollBarSubPage);
  f.paginaDespues = parte(QStyle::SC_ScrollBarAddPage);
  f.lineaAntes = parte(QStyle::SC_ScrollBarSubLine);
  f.lineaDespues = parte(QStyle::SC_ScrollBarAddLine);
  f.estado = opcion.state;
  // With range 0 to 0 and value 0 all three flags are true; with 0 to 50 and value 50 only
  // enMaximo is.
  f.enMinimo = opcion.sliderValue <= opcion.minimum;
  f.enMaximo = opcion.sliderValue >= opcion.maximum;
  f.sinRecorrido = opcion.minimum >= opcion.maximum;
  return f;
}

void BarraLineasPos::sliderChange(SliderChange cambio) {
  // The slider already holds the new range here, so only the repaint is skipped; while pintada_ is
  // empty the change goes through.
  if (cambio == SliderRangeChange && pintada_ && *pintada_ == FiguraActual()) return;
  QScrollBar::sliderChange(cambio);
}

void BarraLineasPos::paintEvent(QPaintEvent* e) {
  QScrollBar::paintEvent(e);
  // Only a whole bar painted stands for what it shows.
  if ((QRegion(rect()) - e->region()).isEmpty())
    pintada_ = FiguraActual();
  else
    pintada_.reset();
}
