#pragma once
#include <QObject>
#include <functional>

class QEvent;
class QWidget;

// Calls back, once per turn of the event loop, after the watched widget's
// layout asked to be redone (a child shown, hidden or resized). It lives as
// the widget's child and watches only it: the window that made it does not
// hear the widget's events in its own filter.
class VigiaDisposicion : public QObject {
 public:
  VigiaDisposicion(QWidget* vigilado, std::function<void()> alPedir);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::function<void()> alPedir_;
  bool pendiente_ = false;
};
