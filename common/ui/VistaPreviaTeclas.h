#pragma once
#include "ZelVuzazirExport.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key before its controls do: the handler gets each
// key press sent to the window or to any control inside it (controls added
// later included) and returns true to keep it from the control. A window
// opened over it (a message box, a prompt) keeps its own keys: Enter that
// answers a message box never reaches the control behind it.
class ZEL_VUZAZIR_EXPORT VistaPreviaTeclas : public QObject {
  Q_OBJECT

 public:
  using Manejador = std::function<bool(QKeyEvent*)>;

  // Owned by the window.
  VistaPreviaTeclas(QWidget* ventana, Manejador manejador);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void vigilar(QObject* objeto);

  QWidget* ventana_;
  Manejador manejador_;
};
