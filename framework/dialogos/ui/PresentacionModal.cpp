#include "dialogos/ui/PresentacionModal.h"

#include <QApplication>
#include <QDialog>

#include "mensajes/ServicioMensajes.h"

namespace {
PresentacionModal::Presentador& presentador() {
  static PresentacionModal::Presentador p;
  return p;
}
}  // namespace

void PresentacionModal::Mostrar(QDialog& ventana) {
  if (presentador()) {
    presentador()(ventana);
    return;
  }
  if (ServicioMensajes::desatendido() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
    ventana.reject();
    return;
  }
  ventana.exec();
}

void PresentacionModal::establecer(Presentador p) { presentador() = std::move(p); }
