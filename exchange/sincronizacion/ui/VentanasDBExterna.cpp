/*
 * Registers the database helpers' services and the factory that creates a new frmDBExterno for its
 * card number.
 */
#include "sincronizacion/ui/VentanasDBExterna.h"

#include "fichas/FabricaFichas.h"
#include "sincronizacion/ServiciosSincronizacionSQL.h"
#include "sincronizacion/ui/frmDBExterno.h"

void VentanasDBExterna::Instalar() {
  ServiciosSincronizacionSQL::Instalar();
  FabricaFichas::Registrar(frmDBExterno::kFicha, [](qint32) -> FichaRegistro* { return new frmDBExterno; });
}
