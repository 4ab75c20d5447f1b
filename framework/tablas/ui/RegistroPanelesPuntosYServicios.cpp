#include "tablas/ui/RegistroPanelesPuntosYServicios.h"

#include "tablas/ui/PanelAseguradoras.h"
#include "tablas/ui/PanelPuntos.h"
#include "tablas/ui/PanelRolesServicio.h"
#include "tablas/ui/PanelesFichaTipo2.h"

void RegistrarPanelesPuntosYServicios() {
  PanelesFichaTipo2::Registrar(PanelPuntos::kFicha, [] { return new PanelPuntos(); });
  PanelesFichaTipo2::Registrar(PanelAseguradoras::kFicha, [] { return new PanelAseguradoras(); });
  PanelesFichaTipo2::Registrar(PanelRolesServicio::kFicha, [] { return new PanelRolesServicio(); });
}
