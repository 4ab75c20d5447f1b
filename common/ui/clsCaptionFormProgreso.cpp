#include "ui/clsCaptionFormProgreso.h"

#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"

namespace {
// A window with a title bar: a top-level window not drawn frameless.
bool tieneBarraDeTitulo(const QWidget* w) {
  return w->isWindow() && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}
}  // namespace

clsCaptionFormProgreso::~clsCaptionFormProgreso() {
  progreso_.reiniciarDescripciones();
  devolverVentana(true);
}

void clsCaptionFormProgreso::devolverVentana(bool tambienHabilitada) {
  if (ligada_ && ventana_) {
    ventana_->setWindowTitle(tituloPrevio_);
    if (tambienHabilitada) ventana_->setEnabled(habilitadaPrevia_);
  }
  ventana_.clear();
  ligada_ = false;
}

void clsCaptionFormProgreso::setVentana(QWidget* Ventana) {
  // Binding the same window again must not take the progress text for its
  // caption, nor leave another window with a stale progress. Its enabled
  // state is the caller's business until the end.
  devolverVentana(false);
  ventana_ = Ventana;
  ligada_ = Ventana != nullptr;
  tituloPrevio_ = Ventana ? Ventana->windowTitle() : QString();
  habilitadaPrevia_ = Ventana ? Ventana->isEnabled() : false;
}

void clsCaptionFormProgreso::IncrementarEstado(int Incremento) {
  if (!ventana_) {
    constexpr int kSinObjeto = 91;
    throw ErrorVB(kSinObjeto, QStringLiteral("Zel_Vuzazir"), CatalogoErroresVB::descripcion(kSinObjeto));
  }
  progreso_.incrementar(Incremento);
  if (!tieneBarraDeTitulo(ventana_)) return;

  const QString titulo = tituloPrevio_ + progreso_.sufijo();
  if (ventana_->windowTitle() == titulo) return;
  ventana_->setWindowTitle(titulo);
  // The operation keeps the thread busy: draw now rather than at the next
  // turn of the event loop.
  if (ventana_->isVisible()) ventana_->repaint();
}
