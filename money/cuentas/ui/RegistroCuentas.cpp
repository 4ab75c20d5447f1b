#include "cuentas/ui/RegistroCuentas.h"

#include <memory>

#include "RegistroServicios.h"
#include "cuentas/IDescuentoProntoPagoMovimiento.h"
#include "cuentas/IOperacionesEstadoCuenta.h"
#include "cuentas/ITrasPagoCuenta.h"
#include "cuentas/PagoPedidoWebCuenta.h"
#include "cuentas/ui/DescuentoProntoPagoAplicacion.h"
#include "cuentas/ui/EditorRetencionesCuentaAplicacion.h"
#include "cuentas/ui/OperacionesEstadoCuentaAplicacion.h"
#include "cuentas/ui/TrasPagoCuentaAplicacion.h"
#include "cuentas/ui/VentanasPagoCuentaQt.h"

void RegistrarCuentas() {
  if (!RegistroServicios::instalado<IOperacionesEstadoCuenta>())
    RegistroServicios::Instalar<IOperacionesEstadoCuenta>(std::make_shared<OperacionesEstadoCuentaAplicacion>());
  if (!RegistroServicios::instalado<ITrasPagoCuenta>())
    RegistroServicios::Instalar<ITrasPagoCuenta>(std::make_shared<TrasPagoCuentaAplicacion>());
  if (!RegistroServicios::instalado<IDescuentoProntoPagoMovimiento>())
    RegistroServicios::Instalar<IDescuentoProntoPagoMovimiento>(std::make_shared<DescuentoProntoPagoAplicacion>());
  // A web order's payments pay its sale's receivable, whatever else of the
  // web store is installed.
  RegistroServicios::Instalar<ITiendaWeb>(
      std::make_shared<PagoPedidoWebCuenta>(RegistroServicios::instalado<ITiendaWeb>()));
  VentanasPagoCuentaQt::Instalar();
  EditorRetencionesCuentaAplicacion::Instalar();
}
