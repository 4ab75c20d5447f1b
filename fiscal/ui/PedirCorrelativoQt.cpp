/*
 * Runs the number prompt modally and hands its values back only when it was accepted.
 */
#include "ui/PedirCorrelativoQt.h"

#include <QApplication>

#include "ui/frmPedirCorrelativo.h"

bool PedirCorrelativoQt::PedirCorrelativo(DatosPedirCorrelativo& datos) {
  frmPedirCorrelativo f(datos, QApplication::activeWindow());
  f.exec();
  if (f.SeCancelo()) return false;
  datos = f.Datos();
  return true;
}
