#include "sincronizacion/ui/InstalacionSincronizacion.h"

#include <memory>

#include "RegistroServicios.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ui/ServiciosCuentasSincronizacion.h"
#include "sincronizacion/ui/ServiciosMantenimientoSincronizacion.h"
#include "sincronizacion/ui/ServiciosNubeSincronizacion.h"
#include "sincronizacion/ui/ServiciosSincronizacionVentana.h"

void InstalacionSincronizacion::Instalar() {
  CuerposSincronizacion::InstalarTodos();
  RegistroServicios::Instalar<ServiciosSincronizacion>(std::make_shared<ServiciosSincronizacionVentana>(
      RegistroServicios::instalado<ServiciosSincronizacion>()));
  RegistroServicios::Instalar<ServiciosMantenimientoInventario>(
      std::make_shared<ServiciosMantenimientoSincronizacion>());
  RegistroServicios::Instalar<ServiciosNube>(
      std::make_shared<ServiciosNubeSincronizacion>(RegistroServicios::instalado<ServiciosNube>()));
  RegistroServicios::Instalar<ServiciosCuentas>(
      std::make_shared<ServiciosCuentasSincronizacion>(RegistroServicios::instalado<ServiciosCuentas>()));
}
