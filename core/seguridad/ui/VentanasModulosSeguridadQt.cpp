/*
 * Opens the manual event dialog modally; its result is not passed back.
 */
#include "seguridad/ui/VentanasModulosSeguridadQt.h"

#include <QApplication>

#include "seguridad/ui/frmAgregarEvento.h"

void VentanasModulosSeguridadQt::AgregarEvento(QWidget* dueno) {
  frmAgregarEvento w(seguridad_, dueno ? dueno : QApplication::activeWindow());
  w.exec();
}
