/*
 * Installs the customers' services and runs each card registration once. The full card's creator
 * is looked up only when a card opens, not during these calls.
 */
#include "ui/RegistroClientes.h"

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosClientesModulo.h"
#include "ficha/ui/RegistroFichaClientesCompleta.h"
#include "sedes/ui/RegistroFichasSedes.h"
#include "ui/RegistroFichasClientes.h"
#include "zonas/ui/RegistroFichasZonas.h"

void RegistrarClientes() {
  RegistroServicios::Instalar<ServiciosClientes>(std::make_shared<ServiciosClientesModulo>());
  RegistrarFichaClientesCompleta();
  RegistrarFichasClientes();
  RegistrarFichasZonas();
  RegistrarFichasSedes();
}
