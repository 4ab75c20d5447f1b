/*
 * Supplies the fallback behaviour of the line windows: both prompts report no acceptance and leave
 * their output arguments untouched.
 */
#include "renglones/IEditorLineaServicio.h"

#include "ServicioVecino.h"

bool IEditorLineaServicio::Editar(const Preparacion&, typeLineaServicio&) { return false; }

bool IEditorLineaServicio::PedirAnotacion(QObject*, qint32, QString&) { return false; }

QString IEditorLineaServicio::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El editor de renglones de servicio"));
}
