/*
 * Builds the byte commands for Code 128, Code 39 and QR symbols and returns them; nothing is sent
 * from here. Code 128 takes the longest path: the data gets a starting code set if it lacks one,
 * is decoded to the characters it stands for, and those go through a trial encoding with zint,
 * while the command itself carries the marked form. No state is kept between calls, and a refusal
 * can be told only from the returned bytes.
 */
#include "codigos/ESCPOS.h"

#include <zint.h>

#include <memory>

namespace ImpTexto {

namespace {

const QByteArray kRechazado = QByteArrayLiteral("???");

// Only A, B and C count as a start: "{1AB" opens with a mark but no code set, so it is sent as
// "{B{1AB".
bool MarcaDeJuego(QByteArrayView d) {
  return d.size() >= 2 && d[0] == '{' && (d[1] == 'A' || d[1] == 'B' || d[1] == 'C');
}

// The characters the symbol carries, read from the printer's code-set form;
// false when a mark or a character does not fit its code set.
bool ContenidoCode128(QByteArrayView d, QByteArray& contenido) {
  // The caller guarantees a leading code-set mark, so d[1] exists and is A, B or C.
  char juego = d[1];
  qsizetype i = 2;
  const qsizetype n = d.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(d[i]);
    if (c == '{') {
      if (i + 1 >= n) return false;
      const char m = d[i + 1];
      i += 2;
      switch (m) {
        case 'A':
        case 'B':
        case 'C': juego = m; continue;
        case '1': continue;  // FNC1 carries no data
        case '2':
        case '3':
        case '4':
          if (juego == 'C') return false;
          continue;
        case 'S': {
          // The next character only, in the other of A and B.
          if (juego == 'C' || i >= n) return false;
          const auto s = static_cast<unsigned char>(d[i++]);
          // The range is that of the set shifted to, not the current one: from A the next byte
          // must fit B (32 to 127), from B it must fit A (0 to 95).
          const bool cabe = juego == 'A' ? (s >= 32 && s <= 127) : s <= 95;
          if (!cabe) return false;
          contenido.append(static_cast<char>(s));
          continue;
        }
        case '{':
          if (juego != 'B') return false;
          contenido.append('{');
          continue;
        default: return false;
      }
    }
    ++i;
    if (juego == 'A') {
      if (c > 95) return false;
      contenido.append(static_cast<char>(c));
    } else if (juego == 'B') {
      if (c < 32) return false;
      contenido.append(static_cast<char>(c));
    } else {
      if (c > 99) return false;
      // In set C one byte is a pair of digits: 7 gives "07" and 42 gives "42".
      contenido.append(static_cast<char>('0' + c / 10)).append(static_cast<char>('0' + c % 10));
    }
  }
  return true;
}

// Whether a Code 128 encoder makes a symbol of these characters.
bool Code128Codificable(const QByteArray& contenido) {
  // Data made of marks alone, such as "{B", decodes to nothing and is refused here.
  if (contenido.isEmpty()) return false;
  std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
  if (!s) return false;
  s->symbology = BARCODE_CODE128;
  s->input_mode = DATA_MODE;
  const int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(contenido.constData()),
                                static_cast<int>(contenido.size()));
  // Zint's warnings rank below ZINT_ERROR, so a symbol made with a warning is still accepted.
  return r < ZINT_ERROR;
}

bool Code39Valido(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == 32 || u == 36 || u == 37 || u == 43 || (u >= 45 && u <= 57) || (u >= 65 && u <= 90);
}

}  // namespace

QByteArray ESCPOS::CodigoBarras128(QByteArrayView datos) {
  if (datos.size() < 2 || datos.size() > 255) return kRechazado;
  for (const char c : datos)
    if (static_cast<unsigned char>(c) > 127) return kRechazado;
  QByteArray d;
  // Without a code set first the printer draws no symbol at all.
  if (!MarcaDeJuego(datos)) d = QByteArrayLiteral("{B");
  d.append(datos.data(), datos.size());
  // Checked again because the added mark counts in the length byte: 254 unmarked bytes become 256
  // and are refused, 253 just fit.
  if (d.size() > 255) return kRechazado;
  QByteArray contenido;
  if (!ContenidoCode128(d, contenido) || !Code128Codificable(contenido)) return kRechazado;
  QByteArray r("\x1D\x6B\x49", 3);
  r.append(static_cast<char>(d.size())).append(d);
  return r;
}

QByteArray ESCPOS::CodigoBarras39(QByteArrayView datos) {
  if (datos.size() < 2 || datos.size() > 255) return kRechazado;
  for (const char c : datos)
    if (!Code39Valido(c)) return kRechazado;
  QByteArray r("\x1D\x6B\x04", 3);
  // The NUL ends the data, and no data byte can be mistaken for it since Code39Valido refuses code
  // 0.
  r.append(datos.data(), datos.size()).append('\0');
  return r;
}

QByteArray ESCPOS::CodigoQR(QByteArrayView datos, int modelo) {
  if (datos.size() > 65532 || modelo < 0 || modelo > 255) return kRechazado;
  // The length covers three bytes before the data as well, low byte first: 300 bytes give 303,
  // sent as 47 and 1. The limit of 65532 makes 65535, the most two bytes hold.
  const qsizetype k = datos.size() + 3;
  QByteArray r;
  r.reserve(datos.size() + 40);
  // Lengths are given explicitly because these literals contain zero bytes, which would otherwise
  // cut them short.
  r.append("\x1D\x28\x6B\x04\x00\x31\x41", 7).append(static_cast<char>(modelo)).append('\0');
  r.append("\x1D\x28\x6B\x03\x00\x31\x43\x03", 8);
  r.append("\x1D\x28\x6B\x03\x00\x31\x45\x31", 8);
  r.append("\x1D\x28\x6B", 3).append(static_cast<char>(k % 256)).append(static_cast<char>(k / 256));
  r.append("\x31\x50\x30", 3).append(datos.data(), datos.size());
  r.append("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8);
  return r;
}

}  // namespace ImpTexto
