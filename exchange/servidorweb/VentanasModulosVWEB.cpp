/*
 * Forwards the module's window requests to basVWEB and registers itself in place of the earlier
 * ServiciosVentanasModulos, which it keeps.
 */
#include "servidorweb/VentanasModulosVWEB.h"

#include "RegistroServicios.h"
#include "servidorweb/basVWEB.h"

void VentanasModulosVWEB::VentanaConexionesPendientes(QWidget* dueno) { basVWEB::VentanaConexionesPendientes(dueno); }
void VentanasModulosVWEB::EditarCatalogoWeb(QWidget* dueno) { basVWEB::EditarCatalogoWeb(dueno); }
void VentanasModulosVWEB::VentanaPedidosWeb(QWidget* dueno) { basVWEB::VentanaPedidosWeb(dueno); }
bool VentanasModulosVWEB::AbrirArchivoFueraDeLinea(QWidget* dueno) { return basVWEB::AbrirArchivoFueraDeLinea(dueno); }
void VentanasModulosVWEB::ClaveDEFPuntos(QWidget* dueno) { basVWEB::ClaveDEFPuntos(dueno); }

std::shared_ptr<VentanasModulosVWEB> VentanasModulosVWEB::Instalar() {
  std::shared_ptr<ServiciosVentanasModulos> anterior = RegistroServicios::instalado<ServiciosVentanasModulos>();
  auto v = std::make_shared<VentanasModulosVWEB>(anterior.get());
  // The constructor received only a raw pointer, which does not keep the earlier service alive;
  // moving the shared pointer here does, and it happens before the new object is registered.
  v->anterior_ = std::move(anterior);
  RegistroServicios::Instalar<ServiciosVentanasModulos>(v);
  return v;
}
