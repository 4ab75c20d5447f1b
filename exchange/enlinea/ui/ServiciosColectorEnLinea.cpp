/*
 * Gives clsAdquisicionColector a callback that shows the collector window, and registers the
 * collector service. The callback keeps the window class out of the callers' sight: they deal only
 * with the collector object or the service interface.
 */
#include "enlinea/ui/ServiciosColectorEnLinea.h"

#include <memory>

#include "RegistroServicios.h"
#include "enlinea/clsAdquisicionColector.h"
#include "enlinea/ui/frmAdquisicionColector.h"

void ServiciosColectorEnLinea::Instalar() {
  clsAdquisicionColector::EstablecerVentana([](clsAdquisicionColector& clase, QWidget* propietario) {
    return frmAdquisicionColector::Adquirir(clase, propietario);
  });
  RegistroServicios::Instalar<ServiciosColector>(std::make_shared<ServiciosColectorEnLinea>());
}

void ServiciosColectorEnLinea::VentanaAdquirir(QWidget* propietario) {
  clsAdquisicionColector colector;
  colector.VentanaAdquirir(propietario);
}
