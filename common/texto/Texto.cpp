#include "texto/Texto.h"

bool Texto::Contiene(const QString& texto, const QString& buscado) {
  return texto.contains(buscado, Qt::CaseSensitive);
}

QString Texto::ExtraerEntre(const QString& texto, const QString& inicio, const QString& fin) {
  const qsizetype i = texto.indexOf(inicio, 0, Qt::CaseSensitive);
  if (i < 0) return {};
  const qsizetype desde = i + inicio.size();
  const qsizetype j = texto.indexOf(fin, desde, Qt::CaseSensitive);
  if (j < 0) return texto.mid(desde).trimmed();
  return texto.mid(desde, j - desde).trimmed();
}
