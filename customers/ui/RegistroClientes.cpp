#include "ui/RegistroClientes.h"

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosClientesModulo.h"
#include "ficha/ui/RegistroFichaClientesCompleta.h"
#include "ui/RegistroFichasClientes.h"

void RegistrarClientes() {
  RegistroServicios::Instalar<ServiciosClientes>(std::make_shared<ServiciosClientesModulo>());
  RegistrarFichaClientesCompleta();
  RegistrarFichasClientes();
}
