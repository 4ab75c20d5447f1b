#include "RegistroReportes.h"

void RegistrarReportes() {}
