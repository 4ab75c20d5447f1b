/*
 * Registers the catalogue's code cards, then its department cards.
 */
#include "RegistroCatalogo.h"

#include "codigos/ui/RegistroFichasCodigos.h"
#include "departamentos/ui/RegistroFichasDepartamentos.h"

void RegistrarCatalogo() {
  RegistrarFichasCodigos();
  RegistrarFichasDepartamentos();
}
