/*
 * Counts money in a modal window and returns its grand total. The result of exec() is not looked
 * at, so closing the window in whatever way still returns the total.
 */
#include "ui/ServiciosCajaConteo.h"

#include "RegistroServicios.h"
#include "ServiciosMonedas.h"
#include "nucleo/Core.h"
#include "ui/frmContarDinero.h"

ServiciosCajaConteo::ServiciosCajaConteo(std::shared_ptr<ServiciosCaja> anterior)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<ServiciosCaja>()) {}

Monto ServiciosCajaConteo::ContarDinero(QWidget* dueno) {
  frmContarDinero f(Core::BaseDatosAplicacion(), Servicio<ServiciosMonedas>()->MonedaActual(), dueno);
  f.exec();
  return f.TotalGeneral();
}
