/*
 * Puts the three commission implementations into RegistroServicios under their interfaces and
 * takes them out again; the two methods must name the same interfaces, or one would stay
 * registered after Retirar.
 */
#include "comisiones/RegistroComisionesServicio.h"

#include "RegistroServicios.h"
#include "comisiones/CosteoComisionServicio.h"
#include "comisiones/EstimacionComisionServicio.h"
#include "comisiones/TasaDeducibleServicio.h"

void RegistroComisionesServicio::Instalar() {
  RegistroServicios::Instalar<IComisionesServicio>(std::make_shared<CosteoComisionServicio>());
  RegistroServicios::Instalar<IEstimacionComisionServicio>(std::make_shared<EstimacionComisionServicio>());
  RegistroServicios::Instalar<ITasaDeducibleTarjeta>(std::make_shared<TasaDeducibleServicio>());
}

void RegistroComisionesServicio::Retirar() {
  RegistroServicios::Retirar<IComisionesServicio>();
  RegistroServicios::Retirar<IEstimacionComisionServicio>();
  RegistroServicios::Retirar<ITasaDeducibleTarjeta>();
}
