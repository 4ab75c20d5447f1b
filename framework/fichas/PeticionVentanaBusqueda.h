#pragma once
#include "busqueda/ArgumentosVentanaBusqueda.h"

// One run of the generic search window over a query, as the code box and
// the serial look-up ask for it.
using PeticionVentanaBusqueda = ArgumentosVentanaBusqueda;
