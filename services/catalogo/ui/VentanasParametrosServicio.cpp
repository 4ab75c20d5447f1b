/*
 * Registers the three catalogue windows under the interfaces their callers ask for, each built
 * with default arguments: with no callback set, they open as modal dialogs.
 */
#include "catalogo/ui/VentanasParametrosServicio.h"

#include "RegistroServicios.h"
#include "catalogo/ui/DescriptorServicioQt.h"
#include "catalogo/ui/FormularioDatosSerialQt.h"
#include "catalogo/ui/ParametrosServicioItemQt.h"

void VentanasParametrosServicio::Instalar() {
  RegistroServicios::Instalar<IParametrosServicioItem>(std::make_shared<ParametrosServicioItemQt>());
  RegistroServicios::Instalar<IDescriptorServicio>(std::make_shared<DescriptorServicioQt>());
  RegistroServicios::Instalar<IFormularioDatosSerial>(std::make_shared<FormularioDatosSerialQt>());
}
