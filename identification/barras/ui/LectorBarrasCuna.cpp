/*
 * Ties one scanner to one window: the scanner's signals are passed on as this object's own, and
 * the window's show and hide events decide whether the scanner is registered with the wedge
 * filter. tomar both registers and removes, and enFiltro_ remembers what was registered, so
 * repeating a call changes nothing. Scanner, filter and window may each be null.
 */
#include "barras/ui/LectorBarrasCuna.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "barras/clsLectorBarras.h"
#include "cuna/ui/FiltroCunaTeclado.h"

LectorBarrasCuna::LectorBarrasCuna(std::unique_ptr<clsLectorBarras> lector, FiltroCunaTeclado* filtro,
                                   QWidget* ventana)
    : lector_(std::move(lector)), filtro_(filtro), ventana_(ventana) {
  if (lector_) {
    connect(lector_.get(), &clsLectorBarras::LecturaOK, this,
            [this](DatosLectorBarra& d) { emit LecturaOK(d.Resultado); });
    // The flag is a reference the scanner reads once the signal returns, so true makes it enable
    // data events again after a failed read.
    connect(lector_.get(), &clsLectorBarras::LecturaError, this, [this](bool& reintentar) {
      emit LecturaError();
      reintentar = true;
    });
  }
  if (ventana_) {
    ventana_->installEventFilter(this);
    // A window already visible sends no Show event now, so its state is read here.
    tomar(ventana_->isVisible());
  }
}

LectorBarrasCuna::~LectorBarrasCuna() {
  // Out of the filter before the scanner closes its control.
  tomar(false);
  if (ventana_) ventana_->removeEventFilter(this);
}

bool LectorBarrasCuna::DispositivoActivo() const { return lector_ && lector_->DispositivoActivo(); }

bool LectorBarrasCuna::HabilitarDataEvent() { return lector_ && lector_->HabilitarDataEvent(); }

void LectorBarrasCuna::tomar(bool si) {
  if (!filtro_) return;
  if (!si) {
    if (enFiltro_) filtro_->QuitarLector(std::exchange(enFiltro_, nullptr));
    return;
  }
  if (enFiltro_ || !lector_ || !lector_->Lector() || !lector_->Habilitado()) return;
  enFiltro_ = lector_->Lector();
  filtro_->AgregarLector(enFiltro_);
}

bool LectorBarrasCuna::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ventana_) {
    if (evento->type() == QEvent::Show) tomar(true);
    else if (evento->type() == QEvent::Hide) tomar(false);
  }
  return false;
}
