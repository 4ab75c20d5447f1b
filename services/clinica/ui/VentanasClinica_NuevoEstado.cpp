/*
 * Runs the odontogram's new concept dialog modally, provided there is an application database.
 */
#include "clinica/ui/VentanasClinica.h"

#include <QPointer>

#include "ServicioVecino.h"
#include "clinica/ui/frmOdontoDiagramaNuevoConcepto.h"
#include "nucleo/Core.h"

void VentanasClinica::NuevoEstadoOdontograma(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de estados del odontograma"));
    return;
  }
  QPointer<frmOdontoDiagramaNuevoConcepto> f = new frmOdontoDiagramaNuevoConcepto(*db, nullptr, dueno);
  f->exec();
  // If the owner destroyed the dialog during exec, the pointer is null and delete does nothing.
  delete f.data();
}
