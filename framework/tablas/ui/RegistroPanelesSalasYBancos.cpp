/*
 * Registers seven panel factories by card number, building no panel yet. RegistrarFichasTipo2
 * calls it before it registers the cards themselves.
 */
#include "tablas/ui/RegistroPanelesSalasYBancos.h"

#include "tablas/ui/PanelAmbientes.h"
#include "tablas/ui/PanelAreasComanda.h"
#include "tablas/ui/PanelCuentasBancos.h"
#include "tablas/ui/PanelMesas.h"
#include "tablas/ReglasRazonesQuitar.h"
#include "tablas/ui/PanelRazonesQuitar.h"
#include "tablas/ui/PanelTipoBonificacionPersonal.h"
#include "tablas/ui/PanelVariantesVenta.h"
#include "tablas/ui/PanelesFichaTipo2.h"

void RegistrarPanelesSalasYBancos() {
  // Literal numbers must match the Ficha the card is opened with: EstablecerFicha overwrites the
  // panel's own config_.Ficha with the number requested.
  PanelesFichaTipo2::Registrar(71, [] { return new PanelAmbientes; });
  PanelesFichaTipo2::Registrar(72, [] { return new PanelAreasComanda; });
  PanelesFichaTipo2::Registrar(73, [] { return new PanelMesas; });
  PanelesFichaTipo2::Registrar(ReglasRazonesQuitar::kFicha, [] { return new PanelRazonesQuitar; });
  PanelesFichaTipo2::Registrar(85, [] { return new PanelVariantesVenta; });
  PanelesFichaTipo2::Registrar(60, [] { return new PanelCuentasBancos; });
  PanelesFichaTipo2::Registrar(86, [] { return new PanelTipoBonificacionPersonal; });
}
