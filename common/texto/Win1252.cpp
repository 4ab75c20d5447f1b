/*
 * Converts between UTF-16 and Windows-1252 with one table for bytes 0x80 to 0x9F; the other byte
 * values equal their code points. aCaracter and aByte convert one character, and the functions for
 * whole texts build on them. utf8ConRespaldo decodes the stretches that secuenciaUtf8 accepts and
 * takes each remaining byte through aCaracter.
 */
#include "texto/Win1252.h"

namespace {
// Code points of bytes 0x80..0x9F.
constexpr char16_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QChar Win1252::aCaracter(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return QChar(kAlto[b - 0x80]);
  return QChar(static_cast<char16_t>(b));
}

char Win1252::aByte(QChar c, bool* ok) {
  const char16_t u = c.unicode();
  if (ok) *ok = true;
  // 0x80 to 0x9F is left out because those code points must be looked up: U+20AC is entry 0 and
  // gives byte 0x80, while U+0080 is not in the table and gives '?'.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kAlto[i] == u) return static_cast<char>(0x80 + i);
  if (ok) *ok = false;
  return '?';
}

QByteArray Win1252::aBytes(QStringView texto) {
  // A UTF-16 unit gives at most one byte, so this size suffices; surrogate pairs give fewer, hence
  // the truncate at the end.
  QByteArray out(texto.size(), Qt::Uninitialized);
  char* d = out.data();
  qsizetype n = 0;
  const char16_t* s = texto.utf16();
  const qsizetype len = texto.size();
  for (qsizetype i = 0; i < len; ++i) {
    const char16_t u = s[i];
    // Most text is ASCII or Latin-1 letters, which map to themselves.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      d[n++] = static_cast<char>(u);
      continue;
    }
    // A surrogate pair is one character that 1252 cannot hold: one '?'.
    if (QChar::isHighSurrogate(u) && i + 1 < len && QChar::isLowSurrogate(s[i + 1])) {
      d[n++] = '?';
      ++i;
      continue;
    }
    d[n++] = aByte(QChar(u));
  }
  out.truncate(n);
  return out;
}

QString Win1252::aTexto(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  for (const char b : bytes) out.append(aCaracter(static_cast<unsigned char>(b)));
  return out;
}

namespace {
// The length of the valid UTF-8 sequence at i (shortest form, no
// surrogates, at most U+10FFFF), 0 when none starts there.
int secuenciaUtf8(QByteArrayView b, qsizetype i) {
  const auto c = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
  const unsigned char p = c(i);
  if (p < 0x80) return 1;
  int n = 0;
  char32_t minimo = 0;
  char32_t v = 0;
  // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 only values beyond
  // U+10FFFF, so neither is accepted as a start.
  if (p >= 0xC2 && p <= 0xDF) {
    n = 2, minimo = 0x80, v = p & 0x1F;
  } else if (p >= 0xE0 && p <= 0xEF) {
    n = 3, minimo = 0x800, v = p & 0x0F;
  } else if (p >= 0xF0 && p <= 0xF4) {
    n = 4, minimo = 0x10000, v = p & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the input is not valid; this check also keeps the loop from
  // reading past it.
  if (b.size() - i < n) return 0;
  for (int k = 1; k < n; ++k) {
    if ((c(i + k) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: 0xC3 0xB1 starts with v = 3 and gives 3 * 64 + 0x31 =
    // 0xF1, "ñ".
    v = (v << 6) | (c(i + k) & 0x3F);
  }
  if (v < minimo || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

QString Win1252::utf8ConRespaldo(QByteArrayView bytes) {
  QString texto;
  texto.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    // Runs of valid UTF-8 are decoded whole.
    const qsizetype desde = i;
    int n = 0;
    while (i < bytes.size() && (n = secuenciaUtf8(bytes, i)) > 0) i += n;
    if (i > desde) texto += QString::fromUtf8(bytes.data() + desde, i - desde);
    if (i < bytes.size()) {
      // One byte is taken alone, then UTF-8 is tried again. In 'a' 0xF1 'o' the 0xF1 would need
      // three more bytes, so it becomes "ñ" and 'o' is decoded normally.
      texto += aCaracter(static_cast<unsigned char>(bytes[i]));
      ++i;
    }
  }
  return texto;
}
