#pragma once
// Drives the generic search window from inside its own modal loop: the
// action runs once the window has dealt with its query (at once when it
// already has), and only while the window is still up: a window that closed
// by itself (nothing found, a single row chosen) never sees it. A window left
// open for long is cancelled, so that a failing test never hangs.
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "busqueda/ui/frmBusqueda.h"

class ModalBusqueda : public QObject {
 public:
  using Accion = std::function<void(frmBusqueda&)>;

  explicit ModalBusqueda(Accion accion) {
    QTimer::singleShot(0, this, [this, accion] {
      auto* w = qobject_cast<frmBusqueda*>(QApplication::activeModalWidget());
      if (!w) return;
      QTimer::singleShot(10000, w, [w] { w->reject(); });
      if (w->EnModoCarga())
        despuesDeConsulta(*w, accion);
      else
        correr(*w, accion);
    });
  }

  bool corrio() const { return corrio_; }

  // From inside an action: the next action, for when the window has dealt
  // with the query it has just started.
  void despuesDeConsulta(frmBusqueda& w, Accion accion) {
    auto c = std::make_shared<QMetaObject::Connection>();
    *c = connect(&w, &frmBusqueda::consultaAtendida, this, [this, c, &w, accion] {
      disconnect(*c);
      correr(w, accion);
    });
  }

 private:
  void correr(frmBusqueda& w, const Accion& accion) {
    if (!w.isVisible()) return;
    corrio_ = true;
    accion(w);
  }

  bool corrio_ = false;
};
