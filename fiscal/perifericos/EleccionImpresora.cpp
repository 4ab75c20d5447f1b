/*
 * Looks a printer name up in the installed list, from the strictest comparison to the loosest, and
 * returns the installed spelling.
 */
#include "perifericos/EleccionImpresora.h"

QString EleccionImpresora::Ubicar(const QStringList& instaladas, const QString& nombre) {
  for (const QString& i : instaladas)
    if (i == nombre) return i;
  return {};
}

QString EleccionImpresora::Elegir(const QStringList& instaladas, const QString& elegida) {
  // Every name begins with an empty text, so the prefix search would otherwise take the first
  // printer.
  if (elegida.isEmpty()) return {};
  if (const QString exacta = Ubicar(instaladas, elegida); !exacta.isEmpty()) return exacta;
  for (const QString& i : instaladas)
    if (i.compare(elegida, Qt::CaseInsensitive) == 0) return i;
  for (const QString& i : instaladas)
    if (i.startsWith(elegida, Qt::CaseInsensitive)) return i;
  return {};
}
