#include "CabeceraImagen.h"

#include <QtEndian>

#include <cstdint>
#include <limits>

namespace {
using Estado = CabeceraImagen::Estado;
using Formato = CabeceraImagen::Formato;

CabeceraImagen con(Estado estado, Formato formato, QSize tamano = {}) {
  CabeceraImagen c;
  c.estado = estado;
  c.formato = formato;
  c.tamano = tamano;
  return c;
}

const uchar* u(const QByteArray& b) { return reinterpret_cast<const uchar*>(b.constData()); }

CabeceraImagen png(const QByteArray& b) {
  // The first chunk is the header, 13 bytes long.
  if (b.size() < 24 || qFromBigEndian<quint32>(u(b) + 8) != 13 || b.mid(12, 4) != "IHDR")
    return con(Estado::Invalida, Formato::PNG);
  const quint32 w = qFromBigEndian<quint32>(u(b) + 16);
  const quint32 h = qFromBigEndian<quint32>(u(b) + 20);
  constexpr quint32 maximo = std::numeric_limits<qint32>::max();
  if (w == 0 || h == 0 || w > maximo || h > maximo) return con(Estado::Invalida, Formato::PNG);
  return con(Estado::Valida, Formato::PNG, QSize(int(w), int(h)));
}

// The markers before the first frame are walked as the decoder walks them:
// bytes between markers are skipped, fill bytes too; the frame header gives
// the size. A scan or the end before any frame header leaves no picture.
CabeceraImagen jpeg(const QByteArray& b) {
  const qsizetype n = b.size();
  const uchar* p = u(b);
  qsizetype i = 2;
  while (true) {
    while (i < n && p[i] != 0xFF) ++i;
    while (i < n && p[i] == 0xFF) ++i;
    if (i >= n) return con(Estado::Invalida, Formato::JPEG);
    const uchar m = p[i++];
    if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;
    if (m == 0xD8 || m == 0xD9 || m == 0xDA) return con(Estado::Invalida, Formato::JPEG);
    if (n - i < 2) return con(Estado::Invalida, Formato::JPEG);
    const qsizetype largo = qFromBigEndian<quint16>(p + i);
    if (largo < 2 || n - i < largo) return con(Estado::Invalida, Formato::JPEG);
    const bool cuadro = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (cuadro) {
      if (largo < 8) return con(Estado::Invalida, Formato::JPEG);
      const int h = qFromBigEndian<quint16>(p + i + 3);
      const int w = qFromBigEndian<quint16>(p + i + 5);
      if (w == 0 || h == 0) return con(Estado::Invalida, Formato::JPEG);
      return con(Estado::Valida, Formato::JPEG, QSize(w, h));
    }
    i += largo;
  }
}

CabeceraImagen bmp(const QByteArray& b) {
  if (b.size() < 18) return con(Estado::Invalida, Formato::BMP);
  const quint32 cabecera = qFromLittleEndian<quint32>(u(b) + 14);
  qint64 w = 0, h = 0;
  if (cabecera == 12) {
    if (b.size() < 22) return con(Estado::Invalida, Formato::BMP);
    w = qFromLittleEndian<qint16>(u(b) + 18);
    h = qFromLittleEndian<qint16>(u(b) + 20);
  } else if (cabecera == 40 || cabecera == 52 || cabecera == 56 || cabecera == 64 || cabecera == 108 ||
             cabecera == 124) {
    if (b.size() < 26) return con(Estado::Invalida, Formato::BMP);
    w = qFromLittleEndian<qint32>(u(b) + 18);
    h = qFromLittleEndian<qint32>(u(b) + 22);
  } else {
    // A header of another size: not one this reader knows.
    return con(Estado::Desconocida, Formato::Ninguno);
  }
  // A negative height is a picture stored top row first.
  if (h < 0) h = -h;
  if (w <= 0 || h == 0 || h > std::numeric_limits<qint32>::max()) return con(Estado::Invalida, Formato::BMP);
  return con(Estado::Valida, Formato::BMP, QSize(int(w), int(h)));
}

CabeceraImagen gif(const QByteArray& b) {
  if (b.size() < 10) return con(Estado::Invalida, Formato::GIF);
  return con(Estado::Valida, Formato::GIF,
             QSize(qFromLittleEndian<quint16>(u(b) + 6), qFromLittleEndian<quint16>(u(b) + 8)));
}
}  // namespace

CabeceraImagen CabeceraImagen::Leer(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return png(bytes);
  if (bytes.startsWith("\xFF\xD8")) return jpeg(bytes);
  if (bytes.startsWith("BM")) return bmp(bytes);
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return gif(bytes);
  return {};
}

QByteArray CabeceraImagen::NombreFormato(Formato formato) {
  switch (formato) {
    case Formato::PNG: return QByteArrayLiteral("png");
    case Formato::JPEG: return QByteArrayLiteral("jpeg");
    case Formato::BMP: return QByteArrayLiteral("bmp");
    case Formato::GIF: return QByteArrayLiteral("gif");
    case Formato::Ninguno: break;
  }
  return {};
}

bool CabeceraImagen::CabeEnLimite(QSize tamano, int limiteMB) {
  if (tamano.width() <= 0 || tamano.height() <= 0) return true;
  // Counted in pixels: two sides of up to 2^31 times four bytes would not
  // fit in 64 bits.
  return qint64(tamano.width()) * tamano.height() <= qint64(limiteMB) * 1024 * 1024 / 4;
}
