/*
 * Hands a full local path to the desktop as a file URL.
 */
#include "catalogo/AbridorEscritorio.h"

#include <QDesktopServices>
#include <QUrl>

bool AbridorEscritorio::Abrir(const QString& rutaCompleta) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(rutaCompleta));
}
