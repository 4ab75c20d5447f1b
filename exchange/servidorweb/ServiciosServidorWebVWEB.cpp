/*
 * Registers itself as the ServiciosServidorWeb service and forwards its requests: notices to the
 * current clsVWEB instance, the item's point selection to basVWEB and a point's price lists to
 * VentanasServidorWeb.
 */
#include "servidorweb/ServiciosServidorWebVWEB.h"

#include <memory>

#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/basVWEB.h"
#include "servidorweb/clsVWEB.h"

void ServiciosServidorWebVWEB::Instalar() {
  RegistroServicios::Instalar<ServiciosServidorWeb>(std::make_shared<ServiciosServidorWebVWEB>());
}

QString ServiciosServidorWebVWEB::TextoUltimoLoteRecibido() {
  // Looked up on each call instead of being kept, so the text follows whichever instance is
  // current.
  const clsVWEB* v = clsVWEB::Actual();
  return v ? v->TextoUltimoLoteRecibido() : QString();
}

QString ServiciosServidorWebVWEB::TextoSesionActiva() {
  const clsVWEB* v = clsVWEB::Actual();
  return v ? v->TextoSesionActiva() : QString();
}

bool ServiciosServidorWebVWEB::SeleccionarPuntosItem(const QString& idItem, QWidget* dueno) {
  return basVWEB::SeleccionarPuntosItem(idItem, dueno);
}

bool ServiciosServidorWebVWEB::AsignarListasDePreciosPunto(const QString& idPunto, QWidget* dueno) {
  return VentanasServidorWeb::ListasPreciosPunto(idPunto, dueno);
}
