/*
 * The card is built only when the factory calls the function registered here; the money services
 * are installed at once.
 */
#include "monedas/ui/RegistroFichasMonedas.h"

#include "monedas/ServiciosDineroMonedas.h"
#include "monedas/ui/frmMonedas.h"
#include "fichas/FabricaFichas.h"

void RegistrarFichasMonedas() {
  FabricaFichas::Registrar(frmMonedas::kFicha, [](qint32) -> FichaRegistro* { return new frmMonedas; });
  ServiciosDineroMonedas::Instalar();
}
