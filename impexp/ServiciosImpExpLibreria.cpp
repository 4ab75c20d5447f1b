/*
 * Connects the import and export library to the program, both as a window service and as a batch
 * job. Instalar registers the two entry points, and each creates its own clsImpExp for the length
 * of one call. The window reports its outcome as true or false, while the batch job returns an
 * exit code and message and logs failures.
 */
#include "ServiciosImpExpLibreria.h"

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "arranque/EjecutorModosLote.h"
#include "cambios/UsuarioActual.h"
#include "clsImpExp.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"

namespace {
// Returns the result unchanged so that it can wrap a return statement. Success, or a failure
// without a message, leaves no event.
ResultadoModoLote registrarFallo(ResultadoModoLote r) {
  if (r.codigoSalida != 0 && !r.mensaje.isEmpty())
    EventosZel::Eventos_RegistrarMensaje(QStringLiteral("Velmora"), LogError, r.mensaje);
  return r;
}
}  // namespace

void ServiciosImpExpLibreria::Instalar(EjecutorModosLote& lotes) {
  RegistroServicios::Instalar<ServiciosImpExp>(std::make_shared<ServiciosImpExpLibreria>());
  lotes.registrar(QString::fromLatin1(kInterruptor), &ServiciosImpExpLibreria::TrabajoE1);
}

bool ServiciosImpExpLibreria::VentanaImpExp(const QString& texto, QWidget* propietario) {
  std::unique_ptr<clsImpExp> impexp = clsImpExp::Crear();
  // Without an object to work with, the base service's own answer is used.
  if (!impexp) return ServiciosImpExp::VentanaImpExp(texto, propietario);
  return impexp->VentanaImpExp(texto, propietario).codigoSalida == 0;
}

ResultadoModoLote ServiciosImpExpLibreria::TrabajoE1(const LineaComandos&) {
  // A batch run may have no user yet; the permission check and its message need one, so it is set
  // first.
  if (UsuarioActual::nombre().isEmpty()) UsuarioActual::establecer(QStringLiteral("DEF"));
  const QString usuario = UsuarioActual::nombre();
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(clsImpExp::kPermisoImpExp, usuario, QString(), false, false))
    return registrarFallo({clsImpExp::kSalidaFallida,
                           QStringLiteral("El usuario %1 no tiene permiso para exportar el archivo de ventas (%2).")
                               .arg(usuario, QString::number(clsImpExp::kPermisoImpExp))});
  std::unique_ptr<clsImpExp> impexp = clsImpExp::Crear();
  if (!impexp)
    return registrarFallo({clsImpExp::kSalidaFallida,
                           QStringLiteral("No hay una sesión abierta de Velmora para exportar el archivo de "
                                          "ventas.")});
  return registrarFallo(impexp->VentanaImpExp(QStringLiteral("ferrow")));
}
