#include "bancos/ui/RegistroVentanasBancos.h"

#include <memory>

#include "RegistroServicios.h"
#include "bancos/ui/DialogoMovimientoBancoQt.h"
#include "bancos/ui/VentanasCajaBancos.h"
#include "bancos/ui/VentanasCobroBancos.h"

void RegistrarVentanasBancos() {
  RegistroServicios::Instalar<IDialogoMovimientoBanco>(std::make_shared<DialogoMovimientoBancoQt>());
  RegistroServicios::Instalar<IVentanasCobro>(
      std::make_shared<VentanasCobroBancos>(RegistroServicios::instalado<IVentanasCobro>()));
  VentanasCajaBancos::Instalar();
}
