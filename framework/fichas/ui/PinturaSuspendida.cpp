#include "fichas/ui/PinturaSuspendida.h"

PinturaSuspendida::PinturaSuspendida(QWidget* ventana) : ventana_(ventana) {
  if (!ventana_) return;
  estaba_ = ventana_->updatesEnabled();
  ventana_->setUpdatesEnabled(false);
}

PinturaSuspendida::~PinturaSuspendida() {
  if (ventana_) ventana_->setUpdatesEnabled(estaba_);
}
