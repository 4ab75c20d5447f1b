/*
 * Checks and produces the closing character of a text with one shared sum: the calculation tries
 * each digit of the base through the validation, so both follow the same rule.
 */
#include "fichas/DigitoControl.h"

namespace {
int valorHex(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}
}  // namespace

bool DigitoControl::ValidarCaracterControl(const QString& texto, qint32 base) {
  if (texto.isEmpty() || base < 2 || base > 16) return false;
  qint64 suma = 0;
  bool doble = false;
  for (qsizetype i = texto.size() - 1; i >= 0; --i) {
    const int digito = valorHex(texto[i]);
    if (digito < 0 || digito >= base) return false;
    int sumando = doble ? digito * 2 : digito;
    // Quotient and remainder are the product's two digits in the base: in base 16 a doubled B is
    // 22, which adds 1 + 6 = 7.
    sumando = sumando / base + sumando % base;
    suma += sumando;
    doble = !doble;
  }
  return suma % base == 0;
}

QString DigitoControl::CalcularCaracterControl(const QString& texto, qint32 base) {
  static const QString kDigitos = QStringLiteral("0123456789ABCDEF");
  if (base < 2 || base > 16) return {};
  for (qint32 d = 0; d < base; ++d) {
    const QString candidato = texto + kDigitos[d];
    if (ValidarCaracterControl(candidato, base)) return candidato;
  }
  return {};
}
