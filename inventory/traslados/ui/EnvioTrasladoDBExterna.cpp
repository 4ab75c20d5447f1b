#include "traslados/ui/EnvioTrasladoDBExterna.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSincronizacion.h"
#include "mensajes/ServicioMensajes.h"
#include "traslados/DestinoExternoTraslado.h"
#include "traslados/ui/frmDlgOpcionesTraslado.h"

const QString EnvioTrasladoDBExterna::kTituloProceso = QStringLiteral("Sincronizando Items a trasladar...");

namespace {

QString producto() {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel()) return z->NombreProducto();
  return QStringLiteral("Velmora");
}

}  // namespace

ExportacionTraslado::Resultado EnvioTrasladoDBExterna::ResultadoDelProceso(
    bool hecho, const ServiciosSincronizacion::Desenlace& desenlace, qint32 idTraslado, const QString& dbExterna,
    QString& motivo) {
  using Resultado = ExportacionTraslado::Resultado;
  motivo.clear();
  const QString numero = QString::number(idTraslado);
  if (!desenlace.ejecutado) {
    // A window that tells no outcome at all: its result alone.
    if (hecho) return Resultado::Exportado;
    // The window did not run the transfer: its destination did not open.
    motivo = QStringLiteral("No se pudo conectar con la base de datos externa ") + dbExterna + u'.';
    return Resultado::Fallido;
  }
  switch (static_cast<Resultado>(desenlace.codigo)) {
    case Resultado::NadaQueExportar:
    case Resultado::Exportado:
    case Resultado::YaEntregado:
      // An outcome that contradicts the process's result is not trusted.
      if (hecho) return static_cast<Resultado>(desenlace.codigo);
      break;
    case Resultado::Fallido:
      break;
    default:
      // A body that names no outcome: its result alone.
      if (hecho) return Resultado::Exportado;
      break;
  }
  motivo = desenlace.motivo.trimmed();
  if (motivo.isEmpty())
    motivo = QStringLiteral("No se pudo registrar el traslado ") + numero +
             QStringLiteral(" en la base de datos externa ") + dbExterna + u'.';
  return Resultado::Fallido;
}

bool EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(clsDB& db, qint32 idTraslado, QWidget* ventana,
                                                       ExportacionTraslado::Opciones opciones) {
  QString dbExterna;
  if (!ExportacionTraslado::PendienteDeExportar(db, idTraslado, &dbExterna, opciones.Inventario)) return true;
  // Lines that may not go together are told at once: nothing is asked for
  // a transfer that cannot be sent.
  const QString sesion = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  QString inventario = opciones.Inventario;
  if (inventario.isEmpty()) inventario = sesion;
  if (inventario.isEmpty()) inventario = QStringLiteral("DEF");
  const DestinoExternoTraslado::Resultado destino = DestinoExternoTraslado::DBExternaDeTraslado(db, inventario, idTraslado);
  const bool enviable = destino.Aceptado;
  // The question comes before anything is opened or written.
  ExportacionTraslado::OpcionesPrecio precios;
  if (enviable && !frmDlgOpcionesTraslado::Pedir(db, ventana, precios)) return false;

  // The synchronisation window sends it, over this window, when it is
  // installed: the transfer of the session's inventory, into the database
  // its lines go to, opened as the program opens external databases. Its
  // log shows each step; the outcome is told here once it has closed. A
  // caller with an inventory, an opening or a failure hook of its own, and
  // a transfer that cannot go, are served directly.
  const bool propios = !opciones.Inventario.isEmpty() || opciones.Abrir || opciones.Fallar || opciones.Externa;
  if (enviable && !propios && !destino.DBExterna.isEmpty()) {
    ServiciosSincronizacion::Proceso proceso;
    proceso.codigo = ServiciosSincronizacion::kTrasladoIngreso;
    proceso.titulo = kTituloProceso;
    proceso.modoExpreso = true;
    proceso.idDBExterna = destino.DBExterna;
    proceso.idDocumento = idTraslado;
    proceso.transferirPrecios = precios.IncluirPrecios;
    proceso.transferirPreciosBorrarExistente = precios.IncluirPrecios && precios.EliminarPrecios;
    proceso.propietario = ventana;
    ServiciosSincronizacion::Desenlace desenlace;
    proceso.desenlace = &desenlace;
    bool disponible = false;
    const bool hecho = Servicio<ServiciosSincronizacion>()->EjecutarProceso(proceso, &disponible);
    if (disponible) {
      QString motivo;
      if (ResultadoDelProceso(hecho, desenlace, idTraslado, destino.DBExterna, motivo) !=
          ExportacionTraslado::Resultado::Fallido)
        return true;
      // A run that never reached the export leaves its failure noted as the
      // export's own would.
      if (!desenlace.ejecutado) ExportacionTraslado::AnotarFallo(db, idTraslado);
      ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation, producto());
      return false;
    }
  }

  ExportacionTraslado exportacion(db, std::move(opciones));
  if (exportacion.Exportar(idTraslado, precios) != ExportacionTraslado::Resultado::Fallido) return true;
  ServicioMensajes::MsgBox(exportacion.Motivo(), vb::OKOnly | vb::Exclamation, producto());
  return false;
}
