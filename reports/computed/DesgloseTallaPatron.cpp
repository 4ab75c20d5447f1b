/*
 * Pairs each size caption with the sum at the same index and writes the pairs whose sum isn't
 * zero.
 */
#include "DesgloseTallaPatron.h"

QString DesgloseTallaPatron::Texto(const Patron& patron, const Sumas& sumas) {
  QString texto = patron.Titulo + u' ';
  QString separador;
  for (int i = 0; i < kTallas; ++i) {
    if (sumas[i] == 0) continue;
    texto += separador + patron.Tallas[i] + u':' + QString::number(sumas[i]);
    separador = QStringLiteral(", ");
  }
  return texto + u'.';
}

// Zero-padded: 7 gives "07".
QString DesgloseTallaPatron::Sufijo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
