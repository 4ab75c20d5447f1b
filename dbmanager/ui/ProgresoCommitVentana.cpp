#include "ui/ProgresoCommitVentana.h"

#include <QApplication>
#include <QWidget>

#include "ui/clsCaptionFormProgreso.h"

ProgresoCommitVentana::ProgresoCommitVentana() = default;
ProgresoCommitVentana::~ProgresoCommitVentana() = default;

void ProgresoCommitVentana::Iniciar(const QString& descripcion) {
  progreso_.reset();
  QWidget* ventana = QApplication::activeWindow();
  if (!ventana) return;
  progreso_ = std::make_unique<clsCaptionFormProgreso>();
  progreso_->setVentana(ventana);
  progreso_->setDescripcionProgreso(descripcion);
  progreso_->setLS(2);
  progreso_->IncrementarEstado(1);
}

void ProgresoCommitVentana::Terminar() {
  if (!progreso_) return;
  if (progreso_->Ventana()) progreso_->IncrementarEstado(1);
  // Releasing it gives the window back its caption.
  progreso_.reset();
}
