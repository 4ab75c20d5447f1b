#include "codigos/Core.h"

#include "texto/Win1252.h"

#include <bit>
#include <cstring>

namespace ImpTexto {

namespace {

// Indexed by the Windows-1252 code; each entry the code page 850 byte.
// 128 to 159: what code page 850 lacks gets a look-alike or "?".
constexpr Core::Tabla kTabla = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,   // 0
    16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,   // 16
    32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,   // 32
    48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,   // 48
    64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,   // 64
    80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,   // 80
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,  // 96
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127,  // 112
    63,  63,  39,  159, 34,  46,  197, 206, 94,  37,  83,  60,  79,  63,  90,  63,   // 128
    63,  39,  39,  34,  34,  7,   45,  45,  126, 84,  115, 62,  111, 63,  122, 89,   // 144
    255, 173, 189, 156, 207, 190, 221, 245, 249, 184, 166, 174, 170, 240, 169, 238,  // 160
    248, 241, 253, 252, 239, 230, 244, 250, 247, 251, 167, 175, 172, 171, 243, 168,  // 176
    183, 181, 182, 199, 142, 143, 146, 128, 212, 144, 210, 211, 222, 214, 215, 216,  // 192
    209, 165, 227, 224, 226, 229, 153, 158, 157, 235, 233, 234, 154, 237, 232, 225,  // 208
    133, 160, 131, 198, 132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 140, 139,  // 224
    208, 164, 149, 162, 147, 228, 148, 246, 155, 151, 163, 150, 129, 236, 231, 152,  // 240
};

static_assert(kTabla[0xF1] == 164 && kTabla[0xBF] == 168 && kTabla[0x80] == 63 && kTabla[0xFF] == 152);

// The Windows-1252 code of every character of the basic plane ("?" for
// those it cannot hold), from the program's one converter, built once: the
// quotes, dashes and the euro sign of field text then cost a look-up.
using Codigos = std::array<std::uint8_t, 65536>;
const Codigos& CodigosWindows1252() {
  static const auto* codigos = [] {
    auto* c = new Codigos();
    for (int u = 0; u < 65536; ++u)
      (*c)[static_cast<size_t>(u)] = static_cast<std::uint8_t>(Win1252::aByte(QChar(static_cast<char16_t>(u))));
    return c;
  }();
  return *codigos;
}

// The same, already through the code page 850 table: one look-up a
// character for the usual translation.
const Codigos& Codigos850() {
  static const auto* codigos = [] {
    auto* c = new Codigos();
    const Codigos& w = CodigosWindows1252();
    for (size_t u = 0; u < c->size(); ++u) (*c)[u] = kTabla[w[u]];
    return c;
  }();
  return *codigos;
}

// Eight bytes a step, read and written whole, so that no output byte makes
// the compiler read the input again.
void TraducirBytes(const std::uint8_t* s, std::uint8_t* d, qsizetype n, const Core::Tabla& tabla) {
  std::uint8_t t[256];
  std::memcpy(t, tabla.data(), sizeof t);
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s + i, 8);
    std::uint64_t r = 0;
    for (int k = 0; k < 8; ++k) r |= std::uint64_t(t[(w >> (8 * k)) & 0xFF]) << (8 * k);
    std::memcpy(d + i, &r, 8);
  }
  for (; i < n; ++i) d[i] = t[s[i]];
}

// Characters to bytes through a 65536-entry table; a surrogate pair (one
// character beyond the basic plane) is one "?".
qsizetype TraducirCaracteres(const char16_t* s, qsizetype len, std::uint8_t* d, const Codigos& codigos,
                             std::uint8_t interrogacion) {
  static_assert(std::endian::native == std::endian::little);
  qsizetype n = 0;
  qsizetype i = 0;
  constexpr std::uint64_t kMascara = 0xF800F800F800F800ull;
  while (i < len) {
    if (i + 4 <= len) {
      std::uint64_t w;
      std::memcpy(&w, s + i, 8);
      // No lane in D800..DFFF: four plain characters.
      const std::uint64_t x = (w & kMascara) ^ 0xD800D800D800D800ull;
      if (((x - 0x0001000100010001ull) & ~x & 0x8000800080008000ull) == 0) [[likely]] {
        const std::uint32_t r = std::uint32_t(codigos[w & 0xFFFF]) |
                                std::uint32_t(codigos[(w >> 16) & 0xFFFF]) << 8 |
                                std::uint32_t(codigos[(w >> 32) & 0xFFFF]) << 16 |
                                std::uint32_t(codigos[w >> 48]) << 24;
        std::memcpy(d + n, &r, 4);
        n += 4;
        i += 4;
        continue;
      }
    }
    const char16_t u = s[i];
    if (QChar::isHighSurrogate(u) && i + 1 < len && QChar::isLowSurrogate(s[i + 1])) {
      d[n++] = interrogacion;
      i += 2;
      continue;
    }
    d[n++] = codigos[u];
    ++i;
  }
  return n;
}

// The character of each byte of code page 850: the Latin-1 letters and
// signs from the table above read backwards (each has a byte of its own
// there), the rest the code page's lines, blocks and three letters, the square.
const std::array<char16_t, 256>& Caracteres850() {
  static const auto* caracteres = [] {
    auto* c = new std::array<char16_t, 256>();
    for (int b = 0; b < 128; ++b) (*c)[static_cast<size_t>(b)] = static_cast<char16_t>(b);
    for (int u = 0xA0; u <= 0xFF; ++u) (*c)[kTabla[static_cast<size_t>(u)]] = static_cast<char16_t>(u);
    constexpr std::pair<std::uint8_t, char16_t> kResto[] = {
        {0x9F, 0x0192}, {0xB0, 0x2591}, {0xB1, 0x2592}, {0xB2, 0x2593}, {0xB3, 0x2502}, {0xB4, 0x2524},
        {0xB9, 0x2563}, {0xBA, 0x2551}, {0xBB, 0x2557}, {0xBC, 0x255D}, {0xBF, 0x2510}, {0xC0, 0x2514},
        {0xC1, 0x2534}, {0xC2, 0x252C}, {0xC3, 0x251C}, {0xC4, 0x2500}, {0xC5, 0x253C}, {0xC8, 0x255A},
        {0xC9, 0x2554}, {0xCA, 0x2569}, {0xCB, 0x2566}, {0xCC, 0x2560}, {0xCD, 0x2550}, {0xCE, 0x256C},
        {0xD5, 0x0131}, {0xD9, 0x2518}, {0xDA, 0x250C}, {0xDB, 0x2588}, {0xDC, 0x2584}, {0xDF, 0x2580},
        {0xF2, 0x2017}, {0xFE, 0x25A0}};
    for (const auto& [b, u] : kResto) (*c)[b] = u;
    return c;
  }();
  return *caracteres;
}

}  // namespace

QString Core::TextoDesde850(QByteArrayView bytes) {
  const std::array<char16_t, 256>& c = Caracteres850();
  QString texto(bytes.size(), Qt::Uninitialized);
  char16_t* d = reinterpret_cast<char16_t*>(texto.data());
  for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = c[static_cast<std::uint8_t>(bytes[i])];
  return texto;
}

const Core::Tabla& Core::TablaCaracteres() { return kTabla; }

QByteArray Core::TraducirTexto(QStringView texto) {
  QByteArray out(texto.size(), Qt::Uninitialized);
  const qsizetype n = TraducirCaracteres(texto.utf16(), texto.size(), reinterpret_cast<std::uint8_t*>(out.data()),
                                         Codigos850(), kTabla['?']);
  out.truncate(n);
  return out;
}

QByteArray Core::TraducirTexto(QByteArrayView texto) { return TraducirTextoConTabla(texto, kTabla); }

QByteArray Core::TraducirTextoConTabla(QByteArrayView texto, const Tabla& tabla) {
  QByteArray out(texto.size(), Qt::Uninitialized);
  TraducirBytes(reinterpret_cast<const std::uint8_t*>(texto.data()), reinterpret_cast<std::uint8_t*>(out.data()),
                texto.size(), tabla);
  return out;
}

QByteArray Core::TraducirTextoConTabla(QStringView texto, const Tabla& tabla) {
  // Through the Windows-1252 codes, then the given table.
  QByteArray codigos(texto.size(), Qt::Uninitialized);
  const qsizetype n = TraducirCaracteres(texto.utf16(), texto.size(), reinterpret_cast<std::uint8_t*>(codigos.data()),
                                         CodigosWindows1252(), '?');
  codigos.truncate(n);
  return TraducirTextoConTabla(QByteArrayView(codigos), tabla);
}

}  // namespace ImpTexto
