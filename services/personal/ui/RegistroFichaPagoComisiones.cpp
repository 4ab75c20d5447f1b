/*
 * Gives the card factory a function that ignores its argument and returns a new window.
 */
#include "personal/ui/RegistroFichaPagoComisiones.h"

#include "fichas/FabricaFichas.h"
#include "personal/ui/frmPagoComisiones.h"

void RegistroFichaPagoComisiones::Registrar() {
  FabricaFichas::Registrar(frmPagoComisiones::kFicha, [](qint32) -> FichaRegistro* { return new frmPagoComisiones; });
}
