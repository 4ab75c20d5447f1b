#include "cuentas/ui/RegistroCuentas.h"

#include <memory>

#include "RegistroServicios.h"
#include "caja/SesionCaja.h"
#include "cuentas/SaldosCuentasLibro.h"
#include "cuentas/ui/ServiciosCuentasLibro.h"
#include "nucleo/Core.h"

void RegistrarCuentas() {
  // The marks go on the program's connection, the one the postings write
  // their movements on, inside their transaction.
  RegistroServicios::Instalar<SaldosCuentas>(std::make_shared<SaldosCuentasLibro>(
      [] { return Core::BaseDatosAplicacion(); }, [] { return SesionCaja::DeLaAplicacion(); }));
  RegistroServicios::Instalar<ServiciosCuentas>(
      std::make_shared<ServiciosCuentasLibro>(RegistroServicios::instalado<ServiciosCuentas>()));
}
