#include "ServiciosMonedas.h"

void ServiciosMonedas::RefrescarMonedaCompania() {}
