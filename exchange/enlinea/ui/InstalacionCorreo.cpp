/*
 * Registers one shared object for each of the two mail interfaces, so code asking for either
 * interface gets the window-based one.
 */
#include "InstalacionCorreo.h"

#include <memory>

#include "RegistroServicios.h"
#include "enlinea/ui/CorreoOpcionesVentana.h"
#include "enlinea/ui/CorreoReportesVentana.h"

void InstalacionCorreo::Instalar() {
  RegistroServicios::Instalar<ICorreoOpciones>(std::make_shared<CorreoOpcionesVentana>());
  RegistroServicios::Instalar<ServiciosCorreoReportes>(std::make_shared<CorreoReportesVentana>());
}
