#include "fichas/ui/VigiaDisposicion.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

VigiaDisposicion::VigiaDisposicion(QWidget* vigilado, std::function<void()> alPedir)
    : QObject(vigilado), alPedir_(std::move(alPedir)) {
  vigilado->installEventFilter(this);
}

bool VigiaDisposicion::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == parent() && evento->type() == QEvent::LayoutRequest && !pendiente_) {
    pendiente_ = true;
    // After the layout has been redone, which this very event does.
    QTimer::singleShot(0, this, [this] {
      pendiente_ = false;
      if (alPedir_) alPedir_();
    });
  }
  return QObject::eventFilter(objeto, evento);
}
