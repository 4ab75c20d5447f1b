#include "ui/backstage/CintaActivableBarra.h"

#include <QTabWidget>
#include <QToolButton>

#include "ui/cinta/BarraCinta.h"

CintaActivableBarra::CintaActivableBarra(BarraCinta* barra) : barra_(barra) {}

void CintaActivableBarra::habilitarTodosLosControles() {
  if (!barra_) return;
  // Every command button of every tab; the system button is not one.
  for (QToolButton* b : barra_->pestanas()->findChildren<QToolButton*>())
    if (b->property("comando").isValid() && !b->isEnabled()) b->setEnabled(true);
}

void CintaActivableBarra::cerrarBackstage() {
  if (barra_) barra_->abrirBackstage(false);
}
