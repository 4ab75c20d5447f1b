/*
 * Builds both bank services on the same two callables, which fetch the application's database and
 * session when they are called instead of fixing them at registration.
 */
#include "bancos/RegistroMotorBancos.h"

#include <memory>

#include "RegistroServicios.h"
#include "bancos/ConstructorMovimientoBanco.h"
#include "bancos/MovimientosBancoPago.h"
#include "caja/SesionCaja.h"
#include "nucleo/Core.h"

void RegistrarMotorBancos() {
  auto db = [] { return Core::BaseDatosAplicacion(); };
  auto sesion = [] { return SesionCaja::DeLaAplicacion(); };
  IConstructorMovimientoBanco::Instalar(std::make_shared<ConstructorMovimientoBanco>(db, sesion));
  // A payment service installed earlier is kept, whereas the builder above is installed on each
  // call.
  if (!RegistroServicios::Instalado<IMovimientosBancoPago>())
    RegistroServicios::Instalar<IMovimientosBancoPago>(std::make_shared<MovimientosBancoPago>(db, sesion));
}
