#include "ui/RegistroCaja.h"

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "cobros/IVentanasCobro.h"
#include "fichas/FabricaFichas.h"
#include "ui/DialogosCajaQt.h"
#include "ui/RegistroFichasMovimientosCaja.h"
#include "ui/ServiciosCajaConteo.h"
#include "ui/VentanasCobroCaja.h"
#include "ui/frmOperacionCaja.h"
#include "venta/IDialogosVenta.h"

void RegistrarCaja() {
  RegistroServicios::Instalar<ServiciosCaja>(
      std::make_shared<ServiciosCajaConteo>(RegistroServicios::obtener<ServiciosCaja>()));
  RegistroServicios::Instalar<IVentanasCobro>(
      std::make_shared<VentanasCobroCaja>(RegistroServicios::instalado<IVentanasCobro>()));
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosCajaQt>());
  FabricaFichas::Registrar(frmOperacionCaja::kFicha, [](qint32) -> FichaRegistro* { return new frmOperacionCaja; });
  // The cash-out and cash-in cards.
  RegistrarFichasMovimientosCaja();
}
