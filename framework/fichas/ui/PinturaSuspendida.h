#pragma once
#include <QPointer>
#include <QWidget>

// A window does not repaint while its contents are being replaced, and
// paints again however the replacement ends.
class PinturaSuspendida {
 public:
  explicit PinturaSuspendida(QWidget* ventana);
  ~PinturaSuspendida();
  PinturaSuspendida(const PinturaSuspendida&) = delete;
  PinturaSuspendida& operator=(const PinturaSuspendida&) = delete;

 private:
  QPointer<QWidget> ventana_;
  bool estaba_ = true;
};
