/*
 * Turns left-button events of a label into callbacks through an event filter. The label is the
 * filter's parent, so Qt deletes the filter with it.
 */
#include "comunes/ui/FiltroClicEtiqueta.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

FiltroClicEtiqueta::FiltroClicEtiqueta(QWidget* etiqueta, std::function<void()> clic, std::function<void()> dobleClic)
    : QObject(etiqueta), clic_(std::move(clic)), dobleClic_(std::move(dobleClic)) {
  etiqueta->installEventFilter(this);
  etiqueta->setCursor(Qt::PointingHandCursor);
}

bool FiltroClicEtiqueta::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton) {
      const auto& accion = e->type() == QEvent::MouseButtonDblClick ? dobleClic_ : clic_;
      if (accion) accion();
      // Consumed even when its callback is empty, so the label does not see the event; other
      // buttons go on to it.
      return true;
    }
  }
  return QObject::eventFilter(objeto, e);
}
