#include "traslados/ui/EnvioTrasladoDBExterna.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "mensajes/ServicioMensajes.h"
#include "traslados/DestinoExternoTraslado.h"
#include "traslados/ui/frmDlgOpcionesTraslado.h"

namespace {

QString producto() {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel()) return z->NombreProducto();
  return QStringLiteral("Velmora");
}

}  // namespace

bool EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(clsDB& db, qint32 idTraslado, QWidget* ventana,
                                                       ExportacionTraslado::Opciones opciones) {
  if (!ExportacionTraslado::PendienteDeExportar(db, idTraslado, nullptr, opciones.Inventario)) return true;
  // Lines that may not go together are told at once: nothing is asked for
  // a transfer that cannot be sent.
  QString inventario = opciones.Inventario;
  if (inventario.isEmpty()) inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (inventario.isEmpty()) inventario = QStringLiteral("DEF");
  const bool enviable = DestinoExternoTraslado::DBExternaDeTraslado(db, inventario, idTraslado).Aceptado;
  // The question comes before anything is opened or written.
  ExportacionTraslado::OpcionesPrecio precios;
  if (enviable && !frmDlgOpcionesTraslado::Pedir(db, ventana, precios)) return false;
  ExportacionTraslado exportacion(db, std::move(opciones));
  if (exportacion.Exportar(idTraslado, precios) != ExportacionTraslado::Resultado::Fallido) return true;
  ServicioMensajes::MsgBox(exportacion.Motivo(), vb::OKOnly | vb::Exclamation, producto());
  return false;
}
