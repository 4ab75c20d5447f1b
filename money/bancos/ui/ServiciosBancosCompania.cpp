/*
 * Runs the bank set-up window modally on the application's database and registers that ability as
 * a service.
 */
#include "bancos/ui/ServiciosBancosCompania.h"

#include <QApplication>

#include <memory>

#include "bancos/ui/frmBancoCompania.h"
#include "caja/SesionCaja.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

void ServiciosBancosCompania::MostrarBancosCompania(bool primeraVez) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServicioMensajes::MsgBox(QStringLiteral("No hay una base de datos abierta."), vb::Exclamation,
                             Seguridad::NombreProducto());
    return;
  }
  frmBancoCompania f(*db, SesionCaja::DeLaAplicacion(), QApplication::activeWindow());
  // Preparar loads the banks and picks the panel, so it comes before exec.
  f.Preparar(primeraVez);
  f.exec();
}

void ServiciosBancosCompania::Instalar() {
  // A service registered earlier is kept, so a second call changes nothing.
  if (!RegistroServicios::Instalado<ServiciosBancos>())
    RegistroServicios::Instalar<ServiciosBancos>(std::make_shared<ServiciosBancosCompania>());
}
