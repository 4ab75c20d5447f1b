/*
 * Registers four panel factories by card number; no panel is built until its factory runs, and
 * registering a number again replaces the earlier factory.
 */
#include "tablas/ui/RegistroPanelesPuntosYServicios.h"

#include "tablas/ui/PanelAseguradoras.h"
#include "tablas/ui/PanelEstadosServicio.h"
#include "tablas/ui/PanelPuntos.h"
#include "tablas/ui/PanelRolesServicio.h"
#include "tablas/ui/PanelesFichaTipo2.h"
#include "tablas/ReglasEstadosServicio.h"

void RegistrarPanelesPuntosYServicios() {
  PanelesFichaTipo2::Registrar(PanelPuntos::kFicha, [] { return new PanelPuntos(); });
  PanelesFichaTipo2::Registrar(PanelAseguradoras::kFicha, [] { return new PanelAseguradoras(); });
  PanelesFichaTipo2::Registrar(PanelRolesServicio::kFicha, [] { return new PanelRolesServicio(); });
  // This number comes from the rules class and not from the panel itself.
  PanelesFichaTipo2::Registrar(ReglasEstadosServicio::kFicha, [] { return new PanelEstadosServicio(); });
}
