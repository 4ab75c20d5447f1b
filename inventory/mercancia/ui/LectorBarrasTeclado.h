#pragma once
#include "mercancia/ColaLecturasBarras.h"
#include "ILectorBarras.h"

class QWidget;

// A barcode reader that types into the workstation (keyboard wedge): while
// its window is active, the characters typed anywhere in it are a reading
// that ends with Enter. They are taken before any control of the window
// sees them, so a reading never clicks the focused button or reaches a
// list; keys with Ctrl or Alt stay the window's own (its shortcuts).
class LectorBarrasTeclado : public ILectorBarras {
  Q_OBJECT

 public:
  explicit LectorBarrasTeclado(QWidget* ventana);
  ~LectorBarrasTeclado() override;

  bool DispositivoActivo() const override { return ventana_ != nullptr; }
  bool HabilitarDataEvent() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* ventana_;
  ColaLecturasBarras cola_;
};
