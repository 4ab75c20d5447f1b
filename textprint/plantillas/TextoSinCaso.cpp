/*
 * Compares bytes with only the letters A to Z folded, so other bytes must match exactly.
 */
#include "plantillas/TextoSinCaso.h"

#include <cstring>

bool TextoSinCaso::EmpiezaEn(QByteArrayView texto, qsizetype pos, QByteArrayView aguja) {
  if (pos < 0 || pos + aguja.size() > texto.size()) return false;
  for (qsizetype i = 0; i < aguja.size(); ++i)
    if (Minuscula(texto[pos + i]) != Minuscula(aguja[i])) return false;
  return true;
}

qsizetype TextoSinCaso::Buscar(QByteArrayView texto, QByteArrayView aguja, qsizetype desde) {
  if (aguja.isEmpty()) return desde <= texto.size() ? desde : -1;
  const char primera = Minuscula(aguja[0]);
  // Testing both cases of the first letter spares the full comparison at most positions.
  const char otra = primera >= 'a' && primera <= 'z' ? static_cast<char>(primera - 32) : primera;
  const qsizetype ultimo = texto.size() - aguja.size();
  // A needle longer than the text makes ultimo negative, so the loop never runs.
  for (qsizetype i = desde < 0 ? 0 : desde; i <= ultimo; ++i) {
    const char c = texto[i];
    if ((c == primera || c == otra) && EmpiezaEn(texto, i, aguja)) return i;
  }
  return -1;
}

bool TextoSinCaso::Iguales(QByteArrayView a, QByteArrayView b) {
  // EmpiezaEn alone would accept a mere prefix, hence the size test.
  return a.size() == b.size() && EmpiezaEn(a, 0, b);
}
