/*
 * Raises the notice and opens no editor, whatever the emulation number or editing right.
 */
#include "ServiciosImpresionTexto.h"

#include "ServicioVecino.h"

void ServiciosImpresionTexto::EditarEmulacion(QWidget*, int, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La edición de emulaciones de impresora"));
}
