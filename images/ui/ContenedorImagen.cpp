#include "ui/ContenedorImagen.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

ContenedorImagen::ContenedorImagen(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("Resizer1"));
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ContenedorImagen::AjustarPasos() {
  const QSize lado = widget() ? widget()->size() : QSize();
  horizontalScrollBar()->setSingleStep(std::max(1, lado.width() / 20));
  horizontalScrollBar()->setPageStep(std::max(1, lado.width() / 5));
  verticalScrollBar()->setSingleStep(std::max(1, lado.height() / 20));
  verticalScrollBar()->setPageStep(std::max(1, lado.height() / 5));
}

// The scrolling area sets its bars again whenever it or its widget is laid
// out; the steps follow each time.
bool ContenedorImagen::event(QEvent* e) {
  const bool r = QScrollArea::event(e);
  if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::StyleChange) AjustarPasos();
  return r;
}

bool ContenedorImagen::eventFilter(QObject* o, QEvent* e) {
  const bool r = QScrollArea::eventFilter(o, e);
  if (o == widget() && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)) AjustarPasos();
  return r;
}

void ContenedorImagen::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  AjustarPasos();
}
