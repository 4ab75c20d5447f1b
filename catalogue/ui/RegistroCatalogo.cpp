#include "ui/RegistroCatalogo.h"

#include "codigos/ui/RegistroFichasCodigos.h"
#include "departamentos/ui/RegistroFichasDepartamentos.h"
#include "items/ui/RegistroFichaCantidades.h"
#include "items/ui/RegistroFichasItems.h"

void RegistrarCatalogo() {
  RegistrarFichasCodigos();
  RegistrarFichasDepartamentos();
  RegistrarFichasItems();
  RegistrarFichaCantidades();
}
