#include "cuentas/ui/CuentasAnticipoAplicacion.h"

#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "caja/SesionCaja.h"
#include "cuentas/IVentaNotaFiscal.h"
#include "cuentas/NotasCuenta.h"
#include "cuentas/ui/PreguntasNotaCuentaQt.h"
#include "nucleo/Core.h"

namespace {

AdelantoCuenta registrar(QWidget* dueno, bool cliente, const QString& codigo, const Monto& monto,
                         const QString& concepto) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El abono a la cuenta"));
    return {};
  }
  const SesionCaja sesion = SesionCaja::DeLaAplicacion();
  PreguntasNotaCuentaQt preguntas(*db, sesion, dueno);
  auto venta = RegistroServicios::obtener<IVentaNotaFiscal>();
  NotasCuenta notas(*db, sesion, preguntas, venta.get());
  const ResultadoNotaCuenta r = cliente ? notas.AdelantoCliente(codigo, monto, concepto, false, false, false)
                                        : notas.AdelantoPersonal(codigo, monto, concepto, false, false, false);
  if (!r.Guardada()) return {};
  return {r.idMovimientoCuenta, r.conTarjeta};
}

}  // namespace

AdelantoCuenta CuentasAnticipoAplicacion::AdelantoCliente(const QString& cliente, const Monto& monto,
                                                          const QString& concepto) {
  return registrar(dueno_, true, cliente, monto, concepto);
}

AdelantoCuenta CuentasAnticipoAplicacion::AdelantoPersonal(const QString& empleado, const Monto& monto,
                                                           const QString& concepto) {
  return registrar(dueno_, false, empleado, monto, concepto);
}
