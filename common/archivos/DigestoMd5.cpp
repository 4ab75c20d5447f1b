#include "archivos/DigestoMd5.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "archivos/ErroresArchivo.h"

namespace {
using u32 = std::uint32_t;

const std::array<u32, 64>& constantes() {
  static const std::array<u32, 64> t = [] {
    std::array<u32, 64> k{};
    for (size_t i = 0; i < k.size(); ++i)
      k[i] = static_cast<u32>(std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
    return k;
  }();
  return t;
}

constexpr std::array<int, 64> kGiros = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

u32 rotar(u32 x, int n) { return (x << n) | (x >> (32 - n)); }

class Estado {
 public:
  void agregar(const unsigned char* p, qint64 n) {
    size_t indice = static_cast<size_t>(contador_ % 64);
    contador_ += n;
    qint64 i = 0;
    const qint64 parte = 64 - static_cast<qint64>(indice);
    if (n >= parte) {
      std::memcpy(bloque_.data() + indice, p, static_cast<size_t>(parte));
      transformar(bloque_.data());
      for (i = parte; i + 63 < n; i += 64) transformar(p + i);
      indice = 0;
    }
    std::memcpy(bloque_.data() + indice, p + i, static_cast<size_t>(n - i));
  }

  // The closing rules the stored digests were made with: no 0x80 byte when
  // the last block holds exactly 56 bytes, and for longer messages whose
  // last block holds more than 56 the bit count overwrites its tail.
  void cerrar(const QString& fuente) {
    const qint64 n = contador_;
    if (n > 0x7FFFFFFF / 8) errores_archivo::lanzar(errores_archivo::kDesbordamiento, fuente);
    const u32 bits = static_cast<u32>(n * 8);
    const qint64 r = n % 64;
    const qint64 relleno = r <= 56 ? 56 - r : 120 - n;
    if (relleno > 0) {
      std::array<unsigned char, 120> ceros{};
      ceros[0] = 0x80;
      agregar(ceros.data(), relleno);
    } else if (relleno < 0) {
      contador_ += relleno;
    }
    const unsigned char largo[8] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                    static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24),
                                    0, 0, 0, 0};
    agregar(largo, 8);
  }

  QString texto() const {
    QByteArray bytes;
    for (u32 palabra : estado_)
      for (int k = 0; k < 4; ++k) bytes.append(static_cast<char>((palabra >> (8 * k)) & 0xFF));
    return QString::fromLatin1(bytes.toHex().toUpper());
  }

 private:
  void transformar(const unsigned char* p) {
    std::array<u32, 16> m{};
    for (size_t i = 0; i < 16; ++i)
      m[i] = u32(p[i * 4]) | (u32(p[i * 4 + 1]) << 8) | (u32(p[i * 4 + 2]) << 16) | (u32(p[i * 4 + 3]) << 24);
    u32 a = estado_[0], b = estado_[1], c = estado_[2], d = estado_[3];
    const auto& k = constantes();
    for (size_t i = 0; i < 64; ++i) {
      u32 f = 0;
      size_t g = 0;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      const u32 siguiente = d;
      d = c;
      c = b;
      b = b + rotar(a + f + k[i] + m[g], kGiros[i]);
      a = siguiente;
    }
    estado_[0] += a;
    estado_[1] += b;
    estado_[2] += c;
    estado_[3] += d;
  }

  std::array<u32, 4> estado_ = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
  std::array<unsigned char, 64> bloque_{};
  qint64 contador_ = 0;
};

const unsigned char* datos(QByteArrayView v) { return reinterpret_cast<const unsigned char*>(v.data()); }
}  // namespace

namespace digesto_md5 {

QString deBytes(QByteArrayView bytes) {
  Estado e;
  e.agregar(datos(bytes), bytes.size());
  e.cerrar(QStringLiteral("clsMD5File.DigestStrToHexStr"));
  return e.texto();
}

QString deArchivo(const QString& ruta, const QString& fuente) {
  QFile f(ruta);
  if (!QFileInfo(ruta).isFile()) errores_archivo::lanzar(errores_archivo::kArchivoNoEncontrado, fuente);
  if (!f.open(QIODevice::ReadOnly))
    errores_archivo::lanzar(errores_archivo::kAccesoRuta, fuente);
  // The stored digests were made reading 64-byte blocks and leaving the
  // block that reaches the end of the file out of the count, so a file whose
  // length is a positive multiple of 64 is digested without its last block.
  const qint64 tamano = f.size();
  qint64 pendiente = tamano > 0 && tamano % 64 == 0 ? tamano - 64 : tamano;
  Estado e;
  QByteArray trozo;
  while (pendiente > 0) {
    trozo = f.read(std::min<qint64>(pendiente, 1 << 16));
    if (trozo.isEmpty()) errores_archivo::lanzar(errores_archivo::kErrorES, fuente);
    e.agregar(datos(trozo), trozo.size());
    pendiente -= trozo.size();
  }
  e.cerrar(fuente);
  return e.texto();
}

}  // namespace digesto_md5
