#include "dialogos/TextoDescripcion.h"

#include <algorithm>

int TextoDescripcion::BuscarMarcador(const QString& texto, int desde) {
  if (texto.isEmpty()) return -1;
  const qsizetype i = texto.indexOf(QLatin1String(kMarcador), std::max(desde, 0));
  return static_cast<int>(i);
}

QString TextoDescripcion::TextoAlCerrar(const QString& texto) {
  auto quitable = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
  qsizetype inicio = 0, fin = texto.size();
  while (inicio < fin && quitable(texto.at(inicio))) ++inicio;
  while (fin > inicio && quitable(texto.at(fin - 1))) --fin;
  return texto.mid(inicio, fin - inicio);
}
