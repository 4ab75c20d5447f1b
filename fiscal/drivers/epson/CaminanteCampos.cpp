/*
 * Cuts a text into fields one call at a time, with texto_ and posicion_ keeping the place between
 * calls.
 */
#include "drivers/epson/CaminanteCampos.h"

QString CaminanteCampos::SiguienteCampo(const QString& texto, const QString& delimitadores) {
  if (!texto.isEmpty()) {
    texto_ = texto;
    posicion_ = 0;
  }
  while (posicion_ < texto_.size() && delimitadores.contains(texto_.at(posicion_))) ++posicion_;
  if (posicion_ >= texto_.size()) return QString();
  qsizetype fin = -1;
  for (QChar d : delimitadores) {
    const qsizetype p = texto_.indexOf(d, posicion_);
    if (p >= 0 && (fin < 0 || p < fin)) fin = p;
  }
  QString campo;
  if (fin >= 0) {
    campo = texto_.mid(posicion_, fin - posicion_);
    // Steps past the delimiter: in "a||b" the first call leaves posicion_ at 2, and the next skips
    // that second bar and returns "b".
    posicion_ = fin + 1;
  } else {
    campo = texto_.mid(posicion_);
    posicion_ = texto_.size();
  }
  return campo;
}
