/*
 * Searches and cuts texts without keeping state. ExtraerEntre finds both markers and hands the
 * part between them as a view to sinEspacios, which trims it and makes the copy.
 */
#include "texto/Texto.h"

namespace {
// Spaces only: a tab or a line break at either end is part of the value.
QString sinEspacios(QStringView t) {
  qsizetype i = 0;
  qsizetype j = t.size();
  while (i < j && t[i] == u' ') ++i;
  while (j > i && t[j - 1] == u' ') --j;
  return t.mid(i, j - i).toString();
}
}  // namespace

bool Texto::Contiene(const QString& texto, const QString& buscado) {
  return texto.contains(buscado, Qt::CaseSensitive);
}

QString Texto::ExtraerEntre(const QString& texto, const QString& inicio, const QString& fin) {
  const qsizetype i = texto.indexOf(inicio, 0, Qt::CaseSensitive);
  if (i < 0) return {};
  // Searching for fin behind inicio lets both markers be the same: "|a|b" with "|" twice gives
  // "a".
  const qsizetype desde = i + inicio.size();
  const qsizetype j = texto.indexOf(fin, desde, Qt::CaseSensitive);
  if (j < 0) return sinEspacios(QStringView(texto).mid(desde));
  return sinEspacios(QStringView(texto).mid(desde, j - desde));
}

QString Texto::FiltrarCaracteres(const QString& texto, const QString& permitidos) {
  QString r;
  r.reserve(texto.size());
  for (const QChar c : texto)
    if (permitidos.contains(c)) r += c;
  return r;
}
