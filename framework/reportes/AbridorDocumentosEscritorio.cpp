/*
 * Turns the path into a local file URL for the desktop, unless the instance runs unattended.
 */
#include "reportes/AbridorDocumentosEscritorio.h"

#include <QDesktopServices>
#include <QUrl>

#include "mensajes/ServicioMensajes.h"

bool AbridorDocumentosEscritorio::Abrir(const QString& ruta) {
  if (ServicioMensajes::desatendido()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}
