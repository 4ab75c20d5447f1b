/*
 * Paints the grey surround, a shadow, the white sheet and the page's contents, at the scale and
 * index last given to Mostrar.
 */
#include "VistaPaginaDocumento.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

#include "componente/DibujoDocumento.h"

VistaPaginaDocumento::VistaPaginaDocumento(QWidget* padre) : QWidget(padre) {
  setAutoFillBackground(false);
  // Qt no longer clears the background first, so paintEvent has to cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaPaginaDocumento::Mostrar(const DocumentoReporte* documento, int indice, double escala) {
  documento_ = documento;
  indice_ = indice;
  escala_ = escala;
  resize(sizeHint());
  // Needed besides the resize: another page of the same size would not trigger a repaint.
  update();
}

// A NaN side becomes 1 pixel, since it fails the comparison with itself.
QSize VistaPaginaDocumento::sizeHint() const {
  if (!documento_) return {2 * kMargen, 2 * kMargen};
  const QSizeF t = DibujoDocumento::TamanoPagina(documento_->pagina, escala_);
  // Within what a widget can be, whatever the page says.
  const auto lado = [](double v) { return v == v ? int(qBound(1.0, std::ceil(v), 100000.0)) : 1; };
  return {lado(t.width()) + 2 * kMargen, lado(t.height()) + 2 * kMargen};
}

void VistaPaginaDocumento::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Dark));
  if (!documento_) return;
  const QSizeF t = DibujoDocumento::TamanoPagina(documento_->pagina, escala_);
  const QRectF hoja(kMargen, kMargen, t.width(), t.height());
  p.fillRect(hoja.translated(3, 3), QColor(0, 0, 0, 90));
  p.fillRect(hoja, Qt::white);
  if (indice_ < 0 || indice_ >= documento_->paginas.size()) return;
  // Keeps contents that overrun the page off the grey margin.
  p.setClipRect(hoja);
  DibujoDocumento::DibujarPagina(p, documento_->paginas.at(indice_), escala_, hoja.topLeft());
}
