/*
 * Shows the specialist's appointments modally, or tells the user they are unavailable when there
 * is no database.
 */
#include "clinica/ui/VentanasClinica.h"

#include <QPointer>

#include "ServicioVecino.h"
#include "clinica/ui/frmCitasEsp.h"
#include "nucleo/Core.h"

void VentanasClinica::AbrirCitasEsp(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("Las citas programadas"));
    return;
  }
  QPointer<frmCitasEsp> f = new frmCitasEsp(*db, nullptr, dueno);
  f->exec();
  // Null, and so harmless to delete, if the window was already destroyed.
  delete f.data();
}
