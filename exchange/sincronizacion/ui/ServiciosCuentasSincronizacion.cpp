/*
 * Puts one accounts service in front of another. The balance refresh is tried first as a
 * synchronisation process, while the other calls go straight to anterior_, or to the base class
 * when there is none.
 */
#include "sincronizacion/ui/ServiciosCuentasSincronizacion.h"

#include "ServiciosSincronizacion.h"
#include "sincronizacion/ArgumentosProceso.h"

bool ServiciosCuentasSincronizacion::RefrescarSaldosCuentas(bool indicador, QObject* propietario) {
  ServiciosSincronizacion::Proceso p;
  p.codigo = CodigoProceso::RefrescarSaldosCuentas;
  p.porCambioDeFecha = indicador;
  p.propietario = propietario;
  // Starts as false, so the fallback runs unless EjecutarProceso reports the process as available.
  // Once it does, its result is final: a failed refresh returns false and is not tried again
  // through anterior_.
  bool disponible = false;
  const bool ok = Servicio<ServiciosSincronizacion>()->EjecutarProceso(p, &disponible);
  if (disponible) return ok;
  return anterior_ ? anterior_->RefrescarSaldosCuentas(indicador, propietario)
                   : ServiciosCuentas::RefrescarSaldosCuentas(indicador, propietario);
}

AdelantoCuenta ServiciosCuentasSincronizacion::AdelantoCliente(const QString& cliente, const Monto& monto,
                                                              const QString& concepto, QWidget* dueno) {
  // The qualified call reaches the base implementation directly; an unqualified one would be
  // dispatched back to this override and recurse.
  return anterior_ ? anterior_->AdelantoCliente(cliente, monto, concepto, dueno)
                   : ServiciosCuentas::AdelantoCliente(cliente, monto, concepto, dueno);
}

void ServiciosCuentasSincronizacion::NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor,
                                                       QWidget* dueno) {
  if (anterior_)
    anterior_->NuevoPagoProveedor(idMovimientoCuenta, proveedor, dueno);
  else
    ServiciosCuentas::NuevoPagoProveedor(idMovimientoCuenta, proveedor, dueno);
}

AdelantoCuenta ServiciosCuentasSincronizacion::AdelantoClienteVinculado(const QString& cliente, const Monto& monto,
                                                                       const QString& concepto, QWidget* dueno,
                                                                       const DentroAdelanto& dentro) {
  return anterior_ ? anterior_->AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro)
                   : ServiciosCuentas::AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro);
}
