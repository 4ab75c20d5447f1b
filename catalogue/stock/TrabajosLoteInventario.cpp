/*
 * Connects two command-line switches with the stock snapshot and the serial repair, and turns
 * their outcomes into the status and text a batch run ends with. An empty ResultadoModoLote stands
 * for success, and failures go through fallo. The snapshot prefers the synchronisation process and
 * does the work directly only when that process is not available, whereas the repair has a single
 * path.
 */
#include "stock/TrabajosLoteInventario.h"

#include <QDateTime>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "ServiciosSincronizacion.h"
#include "arranque/EjecutorModosLote.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "stock/InstantaneaInventario.h"
#include "stock/MantenimientoCantidades.h"

namespace {
// Failures share one exit status, 1, so only the text tells a reader of the log which one
// occurred.
ResultadoModoLote fallo(const QString& texto) { return {TrabajosLoteInventario::kSalidaFallida, texto}; }
}  // namespace

void TrabajosLoteInventario::Registrar(EjecutorModosLote& ejecutor) {
  ejecutor.registrar(QStringLiteral("/tomarinventario"), [](const LineaComandos&) { return TomarInventario(); });
  // The user's name is read inside the lambda, when the job runs. Read at registration, it would
  // be fixed before a later login could count.
  ejecutor.registrar(QStringLiteral("/revisarseriales"),
                     [](const LineaComandos&) { return RevisarSeriales(UsuarioActual::nombre()); });
}

ResultadoModoLote TrabajosLoteInventario::TomarInventario() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return fallo(QStringLiteral("No hay una base de datos abierta para guardar el inventario."));
  // The snapshot process of the synchronisation frame, run without a
  // window: its log goes to the trace file and its outcome to the system
  // log. Taken here directly while that process is not installed.
  ServiciosSincronizacion::Proceso proceso;
  proceso.codigo = ServiciosSincronizacion::kInstantaneaInventario;
  proceso.origen = kOrigenLote;
  proceso.mensual = false;
  proceso.modoExpreso = true;
  proceso.desatendido = true;
  bool disponible = false;
  const bool hecho = Servicio<ServiciosSincronizacion>()->EjecutarProceso(proceso, &disponible);
  // Once the process is available its result is final: a failure is reported and does not fall
  // through to the direct snapshot below, which would make a second attempt.
  if (disponible)
    return hecho ? ResultadoModoLote{}
                 : fallo(QStringLiteral("No se pudo guardar el estado diario del inventario: vea el archivo de "
                                        "traza del proceso."));
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!ahora.isValid()) return fallo(QStringLiteral("No se pudo leer la fecha del servidor para guardar el inventario."));
  const QString inv = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  // A repeated run on the same day gets YaExistia and ends as successfully as the first, so the
  // task can be scheduled more than once. The switch has no default, which lets the compiler warn
  // when a new result is added.
  switch (InstantaneaInventario(*db).Tomar(inv, ahora.date(), ahora, kOrigenLote, false)) {
    case InstantaneaInventario::Resultado::Tomada:
    case InstantaneaInventario::Resultado::YaExistia:  // another station or an earlier run took it
      return {};
    case InstantaneaInventario::Resultado::Error:
      break;
  }
  // UltimoError belongs to the connection, so no other statement may run on it between the failed
  // snapshot and this line. Passing both texts to one arg call keeps a percent sign inside the
  // error text from being taken for a placeholder.
  return fallo(QStringLiteral("No se pudo guardar el estado diario del inventario %1: %2")
                   .arg(inv, db->UltimoError().text()));
}

ResultadoModoLote TrabajosLoteInventario::RevisarSeriales(const QString& usuario) {
  using R = MantenimientoCantidades::Resultado;
  // No owner window and no question: the batch repair in express mode,
  // which the synchronisation frame runs without a window.
  switch (MantenimientoCantidades::SincronizarCantidades(false, nullptr, false, usuario)) {
    case R::Ejecutada:
      return {};
    case R::SinUsuario:
      return fallo(QStringLiteral("La revisión de seriales requiere un usuario con el permiso %1; no hay ningún "
                                  "usuario en la sesión.")
                       .arg(MantenimientoCantidades::kPermisoRepararCantidades));
    case R::SinPermiso:
      return fallo(QStringLiteral("El usuario %1 no tiene el permiso %2 para revisar los seriales.")
                       .arg(usuario)
                       .arg(MantenimientoCantidades::kPermisoRepararCantidades));
    // A repair that was not confirmed has not run, so it shares the general failure and is not
    // reported as success.
    case R::NoConfirmada:
    case R::Fallida:
      break;
  }
  return fallo(QStringLiteral("No se pudo realizar la revisión de seriales."));
}
