/*
 * Registers one shared ServiciosImpresionTextoZel under its interface type, so callers need only
 * the interface.
 */
#include "ui/RegistroImpresionTexto.h"

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosImpresionTexto.h"
#include "ui/ServiciosImpresionTextoZel.h"

void RegistrarImpresionTexto() {
  RegistroServicios::Instalar<ServiciosImpresionTexto>(std::make_shared<ServiciosImpresionTextoZel>());
}
