#include "cuentas/ui/ServiciosCuentasLibro.h"

#include <QWidget>

#include "caja/SesionCaja.h"
#include "cuentas/RefrescoSaldosCuentas.h"
#include "cuentas/ui/frmActualizacionSaldos.h"
#include "nucleo/Core.h"

bool ServiciosCuentasLibro::RefrescarSaldosCuentas(bool, QObject* propietario) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  RefrescoSaldosCuentas refresco(*db, SesionCaja::DeLaAplicacion());
  auto* dueno = qobject_cast<QWidget*>(propietario);
  if (!dueno) return refresco.Ejecutar(nullptr);
  frmActualizacionSaldos ventana([&refresco](IAvanceSaldos* a) { return refresco.Ejecutar(a); }, dueno);
  ventana.exec();
  return ventana.Ejecutado() && ventana.Completo();
}

void ServiciosCuentasLibro::AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                            QWidget* dueno) {
  if (anterior_) {
    anterior_->AdelantoCliente(cliente, monto, concepto, dueno);
    return;
  }
  ServiciosCuentas::AdelantoCliente(cliente, monto, concepto, dueno);
}
