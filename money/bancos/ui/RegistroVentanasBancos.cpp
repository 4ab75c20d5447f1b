/*
 * Puts the banks' dialogs into the service registry, either as new services or wrapped around
 * earlier ones.
 */
#include "bancos/ui/RegistroVentanasBancos.h"

#include <memory>

#include "InstalacionSobre.h"
#include "RegistroServicios.h"
#include "bancos/ui/DialogoMovimientoBancoQt.h"
#include "bancos/ui/VentanasCajaBancos.h"
#include "bancos/ui/VentanasCobroBancos.h"

void RegistrarVentanasBancos() {
  RegistroServicios::Instalar<IDialogoMovimientoBanco>(std::make_shared<DialogoMovimientoBancoQt>());
  // The windows installed earlier are passed in, because VentanasCobroBancos forwards to them.
  InstalarSobre<IVentanasCobro>([](std::shared_ptr<IVentanasCobro> anterior) {
    return std::make_shared<VentanasCobroBancos>(std::move(anterior));
  });
  VentanasCajaBancos::Instalar();
}
