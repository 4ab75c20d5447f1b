/*
 * Works on 32-bit pixels one scan line at a time. Sources are converted to Format_ARGB32 first, so
 * that each scan line can be read as an array of QRgb with its alpha not multiplied in. Two
 * helpers carry the drawing: one decides whether a pixel counts as nothing, the other blends a
 * pixel over an opaque background. No state is kept between calls.
 */
#include "graficos/Graficos.h"

#include <algorithm>

namespace {
// The key is compared without its alpha byte, so a half-transparent pixel of the key colour also
// counts as nothing.
bool esTransparente(QRgb p, QRgb clave) {
  return qAlpha(p) == 0 || (p & 0x00FFFFFFu) == (clave & 0x00FFFFFFu);
}

// Source-over of one pixel onto an opaque background.
QRgb sobre(QRgb arriba, QRgb abajo) {
  const int a = qAlpha(arriba);
  if (a == 255) return arriba;
  // Adding 127 rounds to the nearest value: 100 over 0 at alpha 127 gives 12827 / 255 = 50, where
  // plain division gives 49.
  auto mezcla = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
  return qRgb(mezcla(qRed(arriba), qRed(abajo)), mezcla(qGreen(arriba), qGreen(abajo)),
              mezcla(qBlue(arriba), qBlue(abajo)));
}
}  // namespace

QRgb Graficos::colorDesdeEntero(qint32 color) {
  // Unsigned, so the shifts bring in no sign bits. 0x000080FF gives red 255, green 128, blue 0.
  const auto c = static_cast<quint32>(color);
  return qRgb(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
              static_cast<int>((c >> 16) & 0xFFu));
}

qint32 Graficos::enteroDesdeColor(QRgb color) {
  return static_cast<qint32>(static_cast<quint32>(qRed(color)) |
                             (static_cast<quint32>(qGreen(color)) << 8) |
                             (static_cast<quint32>(qBlue(color)) << 16));
}

void Graficos::TransparentBlt(QImage& destino, const QImage& fuente, int x, int y, QRgb transparente) {
  if (destino.isNull() || fuente.isNull()) return;
  const QImage src = fuente.convertToFormat(QImage::Format_ARGB32);
  const bool conAlfa = destino.hasAlphaChannel();
  // The loop writes QRgb straight into the scan lines, so any other layout, premultiplied alpha
  // included, is converted in place first.
  if (destino.format() != QImage::Format_RGB32 && destino.format() != QImage::Format_ARGB32)
    destino.convertTo(conAlfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);

  // With x = -3 drawing starts at column 0 of destino and reads column 3 of the source.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(destino.width(), x + src.width());
  const int y1 = std::min(destino.height(), y + src.height());
  for (int dy = y0; dy < y1; ++dy) {
    const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(dy - y));
    auto* d = reinterpret_cast<QRgb*>(destino.scanLine(dy));
    for (int dx = x0; dx < x1; ++dx) {
      const QRgb p = s[dx - x];
      if (esTransparente(p, transparente)) continue;
      d[dx] = sobre(p, d[dx]) | 0xFF000000u;
    }
  }
}

QImage Graficos::quitarColorTransparente(const QImage& fuente, QRgb transparente) {
  QImage out = fuente.convertToFormat(QImage::Format_ARGB32);
  for (int yy = 0; yy < out.height(); ++yy) {
    auto* l = reinterpret_cast<QRgb*>(out.scanLine(yy));
    for (int xx = 0; xx < out.width(); ++xx)
      if (esTransparente(l[xx], transparente)) l[xx] = 0;
  }
  return out;
}

QImage Graficos::aBitmap(const QImage& conAlfa) {
  constexpr QRgb kFondoNeutro = 0xFFF0F0F0u;
  const QRgb clave = colorDesdeEntero(kColorTransparente);
  const QImage src = conAlfa.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x)
      d[x] = qAlpha(s[x]) == 0 ? clave : (sobre(s[x], kFondoNeutro) | 0xFF000000u);
  }
  return out;
}

bool Graficos::coloresSuficientes(int bitsPantalla, int bpp, bool soloEsteModo) {
  return soloEsteModo ? bitsPantalla == bpp : bitsPantalla >= bpp;
}
