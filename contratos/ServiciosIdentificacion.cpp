/*
 * Supplies no reader of any kind. Login readers, card reading and the barcode scanner answer null
 * or false after noting the call, which leaves the message to the caller; the fingerprint object
 * is the exception and raises the notice itself.
 */
#include "ServiciosIdentificacion.h"

#include "DatosMSR.h"
#include "ILectorBarras.h"
#include "LectorHuellas.h"
#include "LectoresIdentificacion.h"
#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

// The header only forward-declares the reader types; unique_ptr needs them complete to destroy
// them, which is why their headers are included in this file.
std::unique_ptr<LectoresIdentificacion> ServiciosIdentificacion::CrearLectores() {
  ObservadorRespaldos::anotar("ServiciosIdentificacion::CrearLectores");
  return nullptr;
}

bool ServiciosIdentificacion::EsperarLecturaTarjeta(QWidget*, DatosMSR&, bool& leida) {
  ObservadorRespaldos::anotar("ServiciosIdentificacion::EsperarLecturaTarjeta");
  // Set although the false result already says that no reading took place, so the caller's
  // variable is never left unset.
  leida = false;
  return false;
}

std::unique_ptr<ILectorBarras> ServiciosIdentificacion::CrearLectorBarras(QWidget*) {
  ObservadorRespaldos::anotar("ServiciosIdentificacion::CrearLectorBarras");
  return nullptr;
}

std::unique_ptr<LectorHuellas> ServiciosIdentificacion::CrearLectorHuellas() {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de huellas dactilares"));
  return nullptr;
}
