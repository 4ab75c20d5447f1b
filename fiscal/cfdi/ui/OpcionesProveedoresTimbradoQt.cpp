/*
 * Runs the stamping providers dialog modally for the current company and branch, refusing when the
 * program has no open database or company service.
 */
#include "cfdi/ui/OpcionesProveedoresTimbradoQt.h"

#include <QApplication>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "cfdi/MotorTimbrado.h"
#include "cfdi/ui/frmCFDIOpcionesPAC.h"
#include "nucleo/Core.h"

bool OpcionesProveedoresTimbradoQt::Mostrar() {
  clsDB* db = Core::BaseDatosAplicacion();
  auto compania = RegistroServicios::instalado<ServiciosCompania>();
  if (!db || !compania) return false;
  const typeDatosCompania d = compania->DatosCompania();
  frmCFDIOpcionesPAC ventana(std::make_unique<MotorTimbrado>(),
                             std::make_unique<ProveedoresTimbradoCompania>(*db, d.idCompania, d.idCompaniaSede),
                             QApplication::activeWindow());
  // False means the window never opened; after exec the answer is true however the user leaves it.
  if (!ventana.Local_PrepararForm()) return false;
  ventana.exec();
  return true;
}
