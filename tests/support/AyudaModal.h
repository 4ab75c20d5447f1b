#pragma once
// Drives a modal window of the shared prompts from inside its own event loop.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Owns the timers of one test's modal window.
class BuscadorModal : public QObject {
 public:
  std::function<void()> buscar;
};

// Runs `accion` on the modal window of type T once it is up. The returned
// object owns the timers: while it lives, a window still open after a few
// seconds is hidden so that a failing test never hangs; once it goes, no
// timer of this test reaches a later one.
template <typename T>
std::unique_ptr<BuscadorModal> alAbrir(std::function<void(T*)> accion) {
  auto contexto = std::make_unique<BuscadorModal>();
  BuscadorModal* b = contexto.get();
  b->buscar = [accion, b, intentos = 0]() mutable {
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      accion(d);
      return;
    }
    if (++intentos < 200) QTimer::singleShot(10, b, [b] { b->buscar(); });
  };
  QTimer::singleShot(0, b, [b] { b->buscar(); });
  QTimer::singleShot(5000, b, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->hide();
  });
  return contexto;
}
