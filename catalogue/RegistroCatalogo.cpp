#include "RegistroCatalogo.h"

#include "departamentos/ui/RegistroFichasDepartamentos.h"

void RegistrarCatalogo() { RegistrarFichasDepartamentos(); }
