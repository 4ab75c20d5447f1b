/*
 * Checks a text's last character by a weighted digit sum, and finds that character by trying
 * candidates against the same check.
 */
#include "identity/LumH.h"

namespace {
int valorHexadecimal(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}
}  // namespace

bool LumH::ValidarCaracterControl(const QString& texto, qint16 base) {
  if (base < 1) return false;
  const int n = base;
  int peso = 1;
  long long total = 0;
  for (qsizetype i = texto.size() - 1; i >= 0; --i) {
    const int d = valorHexadecimal(texto.at(i));
    if (d < 0) return false;
    const int e = peso * d;
    // In base 10 a 7 weighted 2 is 14 and adds 1 + 4 = 5.
    total += e / n + e % n;
    peso = 3 - peso;
  }
  return total % n == 0;
}

QString LumH::CalcularCaracterControl(const QString& texto, qint16 base) {
  // For "1" in base 10, "18" is the first to pass: 8 + 2 = 10.
  for (int i = 0; i < base; ++i) {
    const QString candidato = texto + QString::number(i, 16).toUpper();
    if (ValidarCaracterControl(candidato, base)) return candidato;
  }
  return {};
}
