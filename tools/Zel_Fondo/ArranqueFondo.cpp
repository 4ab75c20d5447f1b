/*
 * Builds the picture path from the command line and admits only the xcb platform.
 */
#include "ArranqueFondo.h"

QString ArranqueFondo::RutaImagen(const QStringList& argumentos) {
  QString ruta = argumentos.mid(1).join(QLatin1Char(' ')).trimmed();
  ruta.remove(QLatin1Char('"'));
  return ruta;
}

bool ArranqueFondo::PlataformaAdmitida(const QString& plataforma) { return plataforma == QLatin1String("xcb"); }
