/*
 * Opens the order browser as a modal dialog on the application's database, or leaves the request
 * to the module windows installed earlier when there is no database.
 */
#include "ordenes/ui/VentanasNavegadorServicios.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoNavegadorServicios.h"
#include "ordenes/ui/frmBrowseServicios.h"

void VentanasNavegadorServicios::MostrarBrowseServicios(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServiciosVentanasModulosDelegados::MostrarBrowseServicios(dueno);
    return;
  }
  frmBrowseServicios f(*db, std::make_shared<EntornoNavegadorServicios>(), dueno);
  f.ConjuntoDeRegistros(0);
  f.exec();
}

void VentanasNavegadorServicios::Instalar() {
  std::shared_ptr<ServiciosVentanasModulos> anterior = RegistroServicios::instalado<ServiciosVentanasModulos>();
  auto v = std::make_shared<VentanasNavegadorServicios>(anterior.get());
  // The constructor got only a raw pointer to the earlier windows; keeping the shared pointer here
  // holds them alive as long as this object.
  v->anterior_ = std::move(anterior);
  RegistroServicios::Instalar<ServiciosVentanasModulos>(v);
}
