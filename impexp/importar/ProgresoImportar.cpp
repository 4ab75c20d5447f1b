#include "importar/ProgresoImportar.h"
