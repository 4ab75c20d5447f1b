#include "cola/ui/RegistroColaFiscal.h"

#include <QWidget>

#include <memory>

#include "RegistroServicios.h"
#include "VentanaColaFiscal.h"
#include "cola/ColaImpresionFiscalBD.h"
#include "cola/IImpresionVentaCola.h"
#include "cola/ui/frmColaFiscal.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

void RegistrarColaFiscal() {
  // Where a workstation's controller leaves a sale for the queue server.
  RegistroServicios::Instalar<IColaImpresionFiscal>(std::make_shared<ColaImpresionFiscalBD>(
      [] { return Core::BaseDatosAplicacion(); },
      [] { return Core::EstacionAplicacion() ? Core::EstacionAplicacion()->idWS() : QString(); }));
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
