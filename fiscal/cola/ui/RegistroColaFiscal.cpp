#include "cola/ui/RegistroColaFiscal.h"

#include <QWidget>

#include <memory>

#include "RegistroServicios.h"
#include "VentanaColaFiscal.h"
#include "cola/IImpresionVentaCola.h"
#include "cola/ui/frmColaFiscal.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

void RegistrarColaFiscal() {
  RegistroServicios::Instalar<VentanaColaFiscal>(std::make_shared<VentanaColaFiscal>([] {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return false;
    const QString estacion = Core::EstacionAplicacion() ? Core::EstacionAplicacion()->idWS() : QString();
    // The window ends the process when it closes: it is the only one.
    auto* ventana = new frmColaFiscal(*db, Servicio<IImpresionVentaCola>(), estacion);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    return true;
  }));
}
