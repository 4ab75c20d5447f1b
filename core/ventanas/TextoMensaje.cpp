/*
 * Builds two display strings: a message indented by one blank per line, and a product version
 * label.
 */
#include "ventanas/TextoMensaje.h"

QString TextoMensaje::Sangrar(const QString& mensaje) {
  if (mensaje.isEmpty()) return mensaje;
  QString r = mensaje;
  // A lone LF starts no new line here.
  r.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n "));
  return QLatin1Char(' ') + r;
}

QString TextoMensaje::LineaVersion(const QString& producto, int mayor, int menor, int revision) {
  return producto + QStringLiteral(" v") + QString::number(mayor) + QLatin1Char('.') + QString::number(menor) +
         QStringLiteral(".RC") + QString::number(revision);
}
