/*
 * Starts a synchronisation process by its code, with or without a window. EjecutarProceso looks
 * the code up among the installed bodies, takes the application's database and lets Desatendido
 * choose between ProgresoLote and frmSincronizacion. Both get the same preparation callback, so a
 * process is set up alike in either mode.
 */
#include "sincronizacion/ui/ServiciosSincronizacionVentana.h"

#include <QApplication>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/ProgresoLote.h"
#include "sincronizacion/ui/frmSincronizacion.h"

namespace {
// How the summary line of a batch run names its process.
QString nombreLote(const ServiciosSincronizacion::Proceso& p) {
  if (!p.titulo.isEmpty()) return p.titulo;
  switch (p.codigo) {
    case CodigoProceso::SincronizarCantidad:
    case CodigoProceso::SincronizarCantidad2:
    case CodigoProceso::SincronizarCantidad3:
      return QStringLiteral("Revisión de cantidades y seriales");
    case CodigoProceso::RecalcularMinimos:
      return QStringLiteral("Recálculo de existencias mínimas");
    case CodigoProceso::InstantaneaInventario:
      return QStringLiteral("Estado diario del inventario");
    case CodigoProceso::RefrescarSaldosCuentas:
      return QStringLiteral("Actualizando Saldos");
    default:
      return QStringLiteral("Proceso de sincronización ") + QString::number(p.codigo);
  }
}
}  // namespace

bool ServiciosSincronizacionVentana::EsSQLAzure(clsDB& db) {
  return anterior_ ? anterior_->EsSQLAzure(db) : ServiciosSincronizacion::EsSQLAzure(db);
}

// The explicit flag wins even over an owner; otherwise an owner means somebody is there. Without
// either, the message service decides, and a program whose application object is not a
// QApplication counts as unattended because it cannot create widgets.
bool ServiciosSincronizacionVentana::Desatendido(const Proceso& proceso) {
  if (proceso.desatendido) return true;
  if (proceso.propietario) return false;
  return ServicioMensajes::desatendido() || !qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool ServiciosSincronizacionVentana::EjecutarProceso(const Proceso& proceso, bool* disponible) {
  CuerposSincronizacion::InstalarTodos();
  const bool hay = CuerposSincronizacion::Buscar(proceso.codigo) != nullptr;
  // Told before the database is checked: without a database the caller gets false but disponible
  // is true, so it can tell a process that could not run from one that is not installed.
  if (disponible) *disponible = hay;
  if (!hay) return false;
  clsDB* local = Core::BaseDatosAplicacion();
  if (!local) return false;
  const auto preparar = [&proceso](ProcesoSincronizacion& p) { return p.Preparar(proceso); };
  if (Desatendido(proceso))
    return ProgresoLote::Ejecutar(*local, nombreLote(proceso), preparar);
  return frmSincronizacion::Ejecutar(proceso.titulo, proceso.modoExpreso, proceso.propietario, preparar, local);
}
