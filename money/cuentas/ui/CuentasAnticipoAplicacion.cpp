/*
 * Records customer and staff advances as account notes. The public methods choose the account
 * class, and the linked variant also passes a callback; registrar builds the request, runs it over
 * the owner window and reduces the outcome to a movement key and a card flag.
 */
#include "cuentas/ui/CuentasAnticipoAplicacion.h"

#include "cuentas/NotasCuenta.h"
#include "cuentas/ui/NotasCuentaAplicacion.h"

namespace {

AdelantoCuenta registrar(QWidget* dueno, ClaseCuenta clase, const QString& codigo, const Monto& monto,
                         const QString& concepto, const std::function<bool(clsDB&, qint32)>& dentro = {}) {
  SolicitudNotaCuenta s = NotasCuenta::Adelanto(clase, codigo);
  s.monto = monto;
  s.concepto = concepto;
  // Empty for the plain advances; it has to be set before NuevaNotaCuenta, which takes the
  // finished request.
  s.dentroTransaccion = dentro;
  const ResultadoNotaCuenta r = NotasCuentaAplicacion::NuevaNotaCuenta(s, dueno);
  // A note that was not saved yields a value-initialised AdelantoCuenta, with no reason attached,
  // so the caller has only that result to go by.
  if (!r.Guardada()) return {};
  return {r.idMovimientoCuenta, r.conTarjeta};
}

}  // namespace

AdelantoCuenta CuentasAnticipoAplicacion::AdelantoCliente(const QString& cliente, const Monto& monto,
                                                          const QString& concepto) {
  return registrar(dueno_, ClaseCuenta::Cobrar, cliente, monto, concepto);
}

AdelantoCuenta CuentasAnticipoAplicacion::AdelantoClienteVinculado(const QString& cliente, const Monto& monto,
                                                                   const QString& concepto,
                                                                   const std::function<bool(clsDB&, qint32)>& dentro) {
  return registrar(dueno_, ClaseCuenta::Cobrar, cliente, monto, concepto, dentro);
}

AdelantoCuenta CuentasAnticipoAplicacion::AdelantoPersonal(const QString& empleado, const Monto& monto,
                                                           const QString& concepto) {
  return registrar(dueno_, ClaseCuenta::Personal, empleado, monto, concepto);
}
