/*
 * Reads the numbers of template elements from raw bytes. Two scanners, one hexadecimal and one
 * decimal, take what they can from the start of the text and report how many characters they used.
 * Val ignores whatever follows the number, while EsNumerico asks that the whole trimmed text was
 * used. LeerAncho passes Val through Redondear and then clamps. CodigoCaracter shares the
 * hexadecimal scanner but walks decimal digits itself, so a point or an exponent is refused there.
 */
#include "NumerosPlantilla.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {
bool esDigito(char c) { return c >= '0' && c <= '9'; }
int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
QByteArrayView recortar(QByteArrayView t) {
  qsizetype i = 0, f = t.size();
  while (i < f && t[i] == ' ') ++i;
  while (f > i && t[f - 1] == ' ') --f;
  return t.sliced(i, f - i);
}

// Reads a decimal number at the start of t; how many characters it took in
// *usados (0 when there was none).
double leerDecimal(QByteArrayView t, qsizetype& usados) {
  qsizetype i = 0;
  bool negativo = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
  double v = 0;
  bool digitos = false;
  while (i < t.size() && esDigito(t[i])) {
    v = v * 10 + (t[i++] - '0');
    digitos = true;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    double escala = 0.1;
    while (i < t.size() && esDigito(t[i])) {
      v += (t[i++] - '0') * escala;
      escala /= 10;
      digitos = true;
    }
  }
  // ".5" and "5." both count as numbers; a lone sign or point has no digit and reports nothing
  // used.
  if (!digitos) {
    usados = 0;
    return 0;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    qsizetype j = i + 1;
    bool expNeg = false;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) expNeg = t[j++] == '-';
    // The exponent is taken only when a digit follows its letter: "1.5d2" gives 150, but "12e"
    // gives 12 with two characters used, so EsNumerico refuses it.
    if (j < t.size() && esDigito(t[j])) {
      int e = 0;
      while (j < t.size() && esDigito(t[j])) {
        if (e < 1000) e = e * 10 + (t[j] - '0');
        ++j;
      }
      v *= std::pow(10.0, expNeg ? -e : e);
      i = j;
    }
  }
  usados = i;
  return negativo ? -v : v;
}

// "&H" and hexadecimal digits at the start of t.
bool leerHex(QByteArrayView t, qint64& valor, qsizetype& usados) {
  if (t.size() < 3 || t[0] != '&' || (t[1] != 'H' && t[1] != 'h') || valorHex(t[2]) < 0) return false;
  qint64 v = 0;
  qsizetype i = 2;
  while (i < t.size() && valorHex(t[i]) >= 0) {
    // Growth stops once v reaches 2^40, so it cannot overflow; later digits still count as used,
    // and the value stays far above the limits the callers apply.
    if (v < (qint64(1) << 40)) v = v * 16 + valorHex(t[i]);
    ++i;
  }
  valor = v;
  usados = i;
  return true;
}
}  // namespace

double NumerosPlantilla::Val(QByteArrayView texto) {
  qsizetype i = 0;
  while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
  const QByteArrayView resto = texto.sliced(i);
  qint64 hex = 0;
  qsizetype usados = 0;
  if (leerHex(resto, hex, usados)) return static_cast<double>(hex);
  return leerDecimal(resto, usados);
}

qint64 NumerosPlantilla::Redondear(double valor) {
  // Infinity and NaN give 0, not a limit: "1e400" ends as 0, while "1e300" is held at the 32-bit
  // maximum.
  if (!std::isfinite(valor)) return 0;
  constexpr double kMin = std::numeric_limits<qint32>::min();
  constexpr double kMax = std::numeric_limits<qint32>::max();
  if (valor <= kMin) return static_cast<qint64>(kMin);
  if (valor >= kMax) return static_cast<qint64>(kMax);
  // nearbyint keeps to the current rounding, which is to the nearest, halves
  // to even, unless someone changed it.
  const int antes = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(valor);
  std::fesetround(antes);
  return static_cast<qint64>(r);
}

int NumerosPlantilla::LeerAncho(QByteArrayView texto) {
  const qint64 n = Redondear(Val(texto));
  if (n < 0) return 0;
  return n > kMaximoAncho ? kMaximoAncho : static_cast<int>(n);
}

bool NumerosPlantilla::EsNumerico(QByteArrayView texto) {
  const QByteArrayView t = recortar(texto);
  if (t.isEmpty()) return false;
  qint64 hex = 0;
  qsizetype usados = 0;
  if (leerHex(t, hex, usados)) return usados == t.size();
  leerDecimal(t, usados);
  return usados > 0 && usados == t.size();
}

std::optional<int> NumerosPlantilla::CodigoCaracter(QByteArrayView texto) {
  const QByteArrayView t = recortar(texto);
  if (t.isEmpty()) return std::nullopt;
  qint64 v = 0;
  qsizetype usados = 0;
  if (leerHex(t, v, usados)) {
    if (usados != t.size()) return std::nullopt;
  } else {
    qsizetype i = 0;
    const bool negativo = t[0] == '-';
    if (negativo || t[0] == '+') ++i;
    if (i >= t.size()) return std::nullopt;
    for (; i < t.size(); ++i) {
      if (!esDigito(t[i])) return std::nullopt;
      // v stops growing at six digits, already beyond 255, but the loop goes on so that a later
      // non-digit is still refused.
      if (v < 100000) v = v * 10 + (t[i] - '0');
    }
    if (negativo) v = 0;
  }
  if (v > 255) return std::nullopt;
  return static_cast<int>(v);
}
