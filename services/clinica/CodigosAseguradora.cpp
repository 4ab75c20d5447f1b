/*
 * Puts typed text into one upper-case form, so that entries differing only in case or line breaks
 * come out equal.
 */
#include "CodigosAseguradora.h"

QString CodigosAseguradora::NormalizarCodigo(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (const QChar c : texto)
    if (!c.isSpace()) r.append(c);
  return r.toUpper();
}

QString CodigosAseguradora::NormalizarDescripcion(const QString& texto) {
  QString r = texto;
  r.remove(QLatin1Char('\r'));
  r.remove(QLatin1Char('\n'));
  return r.trimmed().toUpper();
}
