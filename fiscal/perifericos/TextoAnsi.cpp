/*
 * Converts between QString and single-byte text, with kAltos covering the only range where code
 * and character differ. Any byte string turned into text and back comes out the same.
 */
#include "perifericos/TextoAnsi.h"

namespace {

// 0x80..0x9F of the page; 0 where the page has no character.
constexpr char16_t kAltos[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QByteArray TextoAnsi::Bytes(const QString& texto) {
  QByteArray b;
  b.reserve(texto.size());
  // Goes by UTF-16 unit, so a character outside the basic plane becomes two question marks.
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      b += static_cast<char>(u);
      continue;
    }
    // The euro sign, 0x20AC, is found at index 0 and becomes 0x80; U+0081, whose entry is 0, stays
    // 0x81.
    char byte = '?';
    for (int i = 0; i < 32; ++i)
      if (kAltos[i] != 0 && kAltos[i] == u) byte = static_cast<char>(0x80 + i);
    // The page's unassigned codes travel as they were read.
    if (byte == '?' && u >= 0x80 && u <= 0x9F && kAltos[u - 0x80] == 0) byte = static_cast<char>(u);
    b += byte;
  }
  return b;
}

QString TextoAnsi::Texto(const QByteArray& bytes) {
  QString t;
  t.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto u = static_cast<unsigned char>(ch);
    if (u >= 0x80 && u <= 0x9F && kAltos[u - 0x80] != 0)
      t += QChar(kAltos[u - 0x80]);
    else
      t += QChar(u);
  }
  return t;
}
