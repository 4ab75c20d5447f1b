/*
 * Serves the rest of the program with balance refreshes, customer advances and supplier payments.
 * Refreshes run RefrescoSaldosCuentas, advances go to the service installed earlier when there is
 * one, and supplier payments go through a frmCP that is never shown.
 */
#include "cuentas/ui/ServiciosCuentasLibro.h"

#include <QWidget>

#include "caja/SesionCaja.h"
#include "cuentas/RefrescoSaldosCuentas.h"
#include "cuentas/ui/frmActualizacionSaldos.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/EstadoCuenta.h"
#include "cuentas/ui/frmCP.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

bool ServiciosCuentasLibro::RefrescarSaldosCuentas(bool, QObject* propietario) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  RefrescoSaldosCuentas refresco(*db, SesionCaja::DeLaAplicacion());
  auto* dueno = qobject_cast<QWidget*>(propietario);
  // Without a widget as owner the refresh runs directly, with no progress window.
  if (!dueno) return refresco.Ejecutar(nullptr);
  // The callback uses refresco by reference, which stays alive while exec blocks. Success needs
  // both that the work ran and that it finished: a window closed midway gives false.
  frmActualizacionSaldos ventana([&refresco](IAvanceSaldos* a) { return refresco.Ejecutar(a); }, dueno);
  ventana.exec();
  return ventana.Ejecutado() && ventana.Completo();
}

AdelantoCuenta ServiciosCuentasLibro::AdelantoCliente(const QString& cliente, const Monto& monto,
                                                     const QString& concepto, QWidget* dueno) {
  // The qualified base call is the fallback when no earlier service exists; an unqualified one
  // would come back to this override and never end.
  if (anterior_) return anterior_->AdelantoCliente(cliente, monto, concepto, dueno);
  return ServiciosCuentas::AdelantoCliente(cliente, monto, concepto, dueno);
}

AdelantoCuenta ServiciosCuentasLibro::AdelantoClienteVinculado(const QString& cliente, const Monto& monto,
                                                              const QString& concepto, QWidget* dueno,
                                                              const DentroAdelanto& dentro) {
  // Follows the same order as AdelantoCliente, passing dentro along untouched.
  if (anterior_) return anterior_->AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro);
  return ServiciosCuentas::AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro);
}

void ServiciosCuentasLibro::NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor, QWidget* dueno) {
  // The supplier's statement, unseen, starts the payment of that movement
  // with its own rights and route, as its payment button would.
  frmCP estado(nullptr, std::nullopt, {}, {}, {}, nullptr, dueno);
  // Rights are checked before any account is loaded, and a refusal is announced here.
  if (!estado.PermisoOK()) {
    EstadoCuenta::AvisarPermisoDenegado();
    return;
  }
  // The payables code is set first, so that the form then loads the supplier's payable account.
  estado.local_InfoAdicional(DatosClaseCuenta::De(ClaseCuenta::Pagar).codigo);
  ArgumentosLlenarForm a;
  a.id = proveedor;
  // If the supplier can't be loaded the payment is not tried, and both failures end in the same
  // message.
  if (!estado.Local_LlenarForm(a) || !estado.NuevoPagoCxP(idMovimientoCuenta))
    ServicioMensajes::MsgBox(QStringLiteral("El movimiento de la compra no tiene saldo pendiente por pagar."),
                             vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
}
