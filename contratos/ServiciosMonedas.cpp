/*
 * Reloads nothing: the default only notes that it was called.
 */
#include "ServiciosMonedas.h"

#include "ObservadorRespaldos.h"

void ServiciosMonedas::RefrescarMonedaCompania() {
  ObservadorRespaldos::anotar("ServiciosMonedas::RefrescarMonedaCompania");}
