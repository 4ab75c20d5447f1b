#include "RegistroCatalogo.h"

void RegistrarCatalogo() {}
