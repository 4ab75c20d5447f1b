#include "cuentas/ui/RegistroCuentas.h"

#include <memory>

#include "RegistroServicios.h"
#include "caja/SesionCaja.h"
#include "cuentas/ActualizacionSaldosLibro.h"
#include "cuentas/ColumnasProveedorCuentas.h"
#include "cuentas/ConsultaReportesCuentasLibro.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "cuentas/IDescuentoProntoPagoMovimiento.h"
#include "cuentas/IOperacionesEstadoCuenta.h"
#include "cuentas/ITrasPagoCuenta.h"
#include "cuentas/PagoPedidoWebCuenta.h"
#include "cuentas/SaldoAFavorCuentaLibro.h"
#include "cuentas/SaldosCuentasLibro.h"
#include "cuentas/ui/DescuentoProntoPagoAplicacion.h"
#include "cuentas/ui/EditorRetencionesCuentaAplicacion.h"
#include "cuentas/ui/OperacionesEstadoCuentaAplicacion.h"
#include "cuentas/ui/ServiciosCuentasLibro.h"
#include "cuentas/ui/TrasPagoCuentaAplicacion.h"
#include "cuentas/ui/VentanasPagoCuentaQt.h"
#include "nucleo/Core.h"

void RegistrarCuentas() {
  // The supplier columns of the ledger and its payments, for a merge.
  RegistrarColumnasProveedorCuentas();
  // The marks go on the program's connection, the one the postings write
  // their movements on, inside their transaction.
  RegistroServicios::Instalar<SaldosCuentas>(std::make_shared<SaldosCuentasLibro>(
      [] { return Core::BaseDatosAplicacion(); }, [] { return SesionCaja::DeLaAplicacion(); }));
  RegistroServicios::Instalar<ServiciosCuentas>(
      std::make_shared<ServiciosCuentasLibro>(RegistroServicios::instalado<ServiciosCuentas>()));
  // The statement and planning reports read the ledger's statement query.
  RegistroServicios::Instalar<ConsultaReportesCuentas>(std::make_shared<ConsultaReportesCuentasLibro>());
  // The statement recomputes a party's cached balances before it shows them.
  RegistroServicios::Instalar<IActualizacionSaldosCuenta>(std::make_shared<ActualizacionSaldosLibro>());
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
  // A cash sale paid in part with its customer's credit balance pays its
  // movement of that part with the credits, in the sale's transaction.
  RegistroServicios::Instalar<ISaldoAFavorCuenta>(std::make_shared<SaldoAFavorCuentaLibro>());
  VentanasPagoCuentaQt::Instalar();
  EditorRetencionesCuentaAplicacion::Instalar();
}
