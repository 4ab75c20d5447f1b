/*
 * Passes the cashier's questions on to the application's own dialogs and returns their answers
 * unchanged.
 */
#include "anticipos/PreguntasAnticipoAplicacion.h"

#include "busqueda/basBusquedaTouch.h"
#include "dialogos/DialogosInstalados.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

qint32 PreguntasAnticipoAplicacion::ElegirOpcion(const QString& titulo, const QStringList& opciones,
                                                 qint32 predeterminada) {
  // The box takes four texts; QStringList::value gives an empty one past the end, so two options
  // fill the first two places and the count says 2.
  return DialogosInstalados::PromptOpciones(false, static_cast<qint32>(opciones.size()), predeterminada, titulo,
                                            opciones.value(0), opciones.value(1), opciones.value(2), opciones.value(3));
}

bool PreguntasAnticipoAplicacion::Buscar(qint32 modo, QString& codigo, QString& descripcion) {
  // Drops the text of an earlier search; codigo goes in as the caller left it.
  descripcion.clear();
  return basBusquedaTouch::BusquedaTouch(codigo, modo, origen_, descripcion);
}

void PreguntasAnticipoAplicacion::Avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, Seguridad::NombreProducto());
}
