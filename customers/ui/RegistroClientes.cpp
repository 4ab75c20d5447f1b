#include "ui/RegistroClientes.h"

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosClientesModulo.h"

void RegistrarClientes() {
  RegistroServicios::Instalar<ServiciosClientes>(std::make_shared<ServiciosClientesModulo>());
}
