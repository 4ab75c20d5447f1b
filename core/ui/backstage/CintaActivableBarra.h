#pragma once
#include <QPointer>

#include "ui/backstage/ICintaActivable.h"

class BarraCinta;

// The main window's ribbon bar for the permission-activation switch. A bar
// that has gone away is left alone.
class CintaActivableBarra : public ICintaActivable {
 public:
  explicit CintaActivableBarra(BarraCinta* barra);

  void habilitarTodosLosControles() override;
  void cerrarBackstage() override;

 private:
  QPointer<BarraCinta> barra_;
};
