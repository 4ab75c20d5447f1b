#include "ui/RegistroCatalogo.h"

#include "RegistroConsultasCatalogo.h"
#include "codigos/ui/RegistroFichasCodigos.h"
#include "compuestos/ui/RegistroFichasCompuestos.h"
#include "departamentos/ui/RegistroFichasDepartamentos.h"
#include "items/ui/RegistroFichaCantidades.h"
#include "items/ui/RegistroFichasItems.h"

void RegistrarCatalogo() {
  RegistrarConsultasCatalogo();
  RegistrarFichasCodigos();
  RegistrarFichasDepartamentos();
  RegistrarFichasItems();
  RegistrarFichaCantidades();
  RegistrarFichasCompuestos();
}
