#include "dialogos/ui/PresentacionModal.h"

#include <QApplication>
#include <QDialog>

#include "mensajes/ServicioMensajes.h"

void PresentacionModal::Mostrar(QDialog& ventana) { Servicio<PresentacionModal>()->Presentar(ventana); }

void PresentacionModal::Presentar(QDialog& ventana) const {
  if (presentador_) {
    presentador_(ventana);
    return;
  }
  if (ServicioMensajes::desatendido() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
    ventana.reject();
    return;
  }
  ventana.exec();
}
