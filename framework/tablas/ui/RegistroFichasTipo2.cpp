/*
 * Connects the code-table card to the card registry at start-up. Panels are registered first, then
 * each number gets a factory that builds its card only when asked.
 */
#include "tablas/ui/RegistroFichasTipo2.h"

#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "registro/TablaFichas.h"
#include "tablas/ui/PanelCajas.h"
#include "tablas/ui/PanelFormasDePago.h"
#include "tablas/ui/PanelPuntosDePago.h"
#include "tablas/ui/PanelesFichaTipo2.h"
#include "tablas/ui/RegistroPanelesPuntosYServicios.h"
#include "tablas/ui/RegistroPanelesSalasYBancos.h"
#include "tablas/ui/frmFichasTipo2.h"

void RegistrarFichasTipo2() {
  PanelesFichaTipo2::Registrar(PanelPuntosDePago::kFicha, [] { return new PanelPuntosDePago; });
  PanelesFichaTipo2::Registrar(PanelCajas::kFicha, [] { return new PanelCajas; });
  PanelesFichaTipo2::Registrar(PanelFormasDePago::kFicha, [] { return new PanelFormasDePago; });
  RegistrarPanelesSalasYBancos();
  RegistrarPanelesPuntosYServicios();
  for (const qint32 numero : TablaFichas::NumerosFichaTipo2()) {
    // The number is captured by value because the factory runs long after the loop has ended.
    FabricaFichas::Registrar(numero, [numero](qint32) -> FichaRegistro* {
      // A number whose table has no panel in this build: the registry
      // tells the user, once.
      if (!PanelesFichaTipo2::Registrado(numero) || !Core::BaseDatosAplicacion()) return nullptr;
      auto* f = new frmFichasTipo2;
      // On refusal the card has no parent to delete it, so it is deleted here and nullptr reports
      // the failure.
      if (!f->EstablecerFicha(numero)) {
        delete f;
        return nullptr;
      }
      return f;
    });
  }
}
