/*
 * Shows each merge phase in a window's caption, and does nothing without a window.
 */
#include "items/ui/ProgresoUnionCaption.h"

#include "errores/ErrorVB.h"
#include "ui/clsCaptionFormProgreso.h"

ProgresoUnionCaption::ProgresoUnionCaption(QWidget* ventana) : ventana_(ventana) {}

// Defined here because unique_ptr needs the complete clsCaptionFormProgreso to destroy it.
ProgresoUnionCaption::~ProgresoUnionCaption() = default;

void ProgresoUnionCaption::Iniciar(int pasos) {
  if (!ventana_) return;
  caption_ = std::make_unique<clsCaptionFormProgreso>();
  caption_->setVentana(ventana_);
  caption_->setLS(pasos);
}

void ProgresoUnionCaption::Fase(const QString& texto) {
  // The QPointer turns null if the window is destroyed during the merge.
  if (!caption_ || !ventana_) return;
  caption_->setDescripcionProgreso(texto);
  // The caption is only a view of the progress: it never stops the merge.
  try {
    caption_->IncrementarEstado(1);
  } catch (const ErrorVB&) {
  }
}

void ProgresoUnionCaption::Terminar() { caption_.reset(); }
