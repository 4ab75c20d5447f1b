#include "cifrado/clsMD5File.h"

#include "errores/ErrorVB.h"
#include "texto/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {
constexpr std::uint32_t rotar(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

constexpr std::uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

QString decimalConSigno(std::uint32_t v) { return QString::number(static_cast<std::int32_t>(v)); }
}  // namespace

clsMD5File::clsMD5File() { MD5Init(); }

QString clsMD5File::RegisterA() const { return decimalConSigno(estado_[0]); }
QString clsMD5File::RegisterB() const { return decimalConSigno(estado_[1]); }
QString clsMD5File::RegisterC() const { return decimalConSigno(estado_[2]); }
QString clsMD5File::RegisterD() const { return decimalConSigno(estado_[3]); }

void clsMD5File::MD5Init() {
  estado_ = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
  contador_ = 0;
  bloque_.fill(0);
}

void clsMD5File::transformar(const unsigned char* p) {
  std::uint32_t x[16];
  for (int i = 0; i < 16; ++i)
    x[i] = static_cast<std::uint32_t>(p[4 * i]) | (static_cast<std::uint32_t>(p[4 * i + 1]) << 8) |
           (static_cast<std::uint32_t>(p[4 * i + 2]) << 16) | (static_cast<std::uint32_t>(p[4 * i + 3]) << 24);
  std::uint32_t a = estado_[0], b = estado_[1], c = estado_[2], d = estado_[3];
#define F(x, y, z) (((x) & (y)) | (~(x) & (z)))
#define G(x, y, z) (((x) & (z)) | ((y) & ~(z)))
#define H(x, y, z) ((x) ^ (y) ^ (z))
#define I(x, y, z) ((y) ^ ((x) | ~(z)))
#define PASO(f, a, b, c, d, xk, s, t) a = b + rotar(a + f(b, c, d) + (xk) + (t), s)
  PASO(F, a, b, c, d, x[0], 7, kT[0]);
  PASO(F, d, a, b, c, x[1], 12, kT[1]);
  PASO(F, c, d, a, b, x[2], 17, kT[2]);
  PASO(F, b, c, d, a, x[3], 22, kT[3]);
  PASO(F, a, b, c, d, x[4], 7, kT[4]);
  PASO(F, d, a, b, c, x[5], 12, kT[5]);
  PASO(F, c, d, a, b, x[6], 17, kT[6]);
  PASO(F, b, c, d, a, x[7], 22, kT[7]);
  PASO(F, a, b, c, d, x[8], 7, kT[8]);
  PASO(F, d, a, b, c, x[9], 12, kT[9]);
  PASO(F, c, d, a, b, x[10], 17, kT[10]);
  PASO(F, b, c, d, a, x[11], 22, kT[11]);
  PASO(F, a, b, c, d, x[12], 7, kT[12]);
  PASO(F, d, a, b, c, x[13], 12, kT[13]);
  PASO(F, c, d, a, b, x[14], 17, kT[14]);
  PASO(F, b, c, d, a, x[15], 22, kT[15]);
  PASO(G, a, b, c, d, x[1], 5, kT[16]);
  PASO(G, d, a, b, c, x[6], 9, kT[17]);
  PASO(G, c, d, a, b, x[11], 14, kT[18]);
  PASO(G, b, c, d, a, x[0], 20, kT[19]);
  PASO(G, a, b, c, d, x[5], 5, kT[20]);
  PASO(G, d, a, b, c, x[10], 9, kT[21]);
  PASO(G, c, d, a, b, x[15], 14, kT[22]);
  PASO(G, b, c, d, a, x[4], 20, kT[23]);
  PASO(G, a, b, c, d, x[9], 5, kT[24]);
  PASO(G, d, a, b, c, x[14], 9, kT[25]);
  PASO(G, c, d, a, b, x[3], 14, kT[26]);
  PASO(G, b, c, d, a, x[8], 20, kT[27]);
  PASO(G, a, b, c, d, x[13], 5, kT[28]);
  PASO(G, d, a, b, c, x[2], 9, kT[29]);
  PASO(G, c, d, a, b, x[7], 14, kT[30]);
  PASO(G, b, c, d, a, x[12], 20, kT[31]);
  PASO(H, a, b, c, d, x[5], 4, kT[32]);
  PASO(H, d, a, b, c, x[8], 11, kT[33]);
  PASO(H, c, d, a, b, x[11], 16, kT[34]);
  PASO(H, b, c, d, a, x[14], 23, kT[35]);
  PASO(H, a, b, c, d, x[1], 4, kT[36]);
  PASO(H, d, a, b, c, x[4], 11, kT[37]);
  PASO(H, c, d, a, b, x[7], 16, kT[38]);
  PASO(H, b, c, d, a, x[10], 23, kT[39]);
  PASO(H, a, b, c, d, x[13], 4, kT[40]);
  PASO(H, d, a, b, c, x[0], 11, kT[41]);
  PASO(H, c, d, a, b, x[3], 16, kT[42]);
  PASO(H, b, c, d, a, x[6], 23, kT[43]);
  PASO(H, a, b, c, d, x[9], 4, kT[44]);
  PASO(H, d, a, b, c, x[12], 11, kT[45]);
  PASO(H, c, d, a, b, x[15], 16, kT[46]);
  PASO(H, b, c, d, a, x[2], 23, kT[47]);
  PASO(I, a, b, c, d, x[0], 6, kT[48]);
  PASO(I, d, a, b, c, x[7], 10, kT[49]);
  PASO(I, c, d, a, b, x[14], 15, kT[50]);
  PASO(I, b, c, d, a, x[5], 21, kT[51]);
  PASO(I, a, b, c, d, x[12], 6, kT[52]);
  PASO(I, d, a, b, c, x[3], 10, kT[53]);
  PASO(I, c, d, a, b, x[10], 15, kT[54]);
  PASO(I, b, c, d, a, x[1], 21, kT[55]);
  PASO(I, a, b, c, d, x[8], 6, kT[56]);
  PASO(I, d, a, b, c, x[15], 10, kT[57]);
  PASO(I, c, d, a, b, x[6], 15, kT[58]);
  PASO(I, b, c, d, a, x[13], 21, kT[59]);
  PASO(I, a, b, c, d, x[4], 6, kT[60]);
  PASO(I, d, a, b, c, x[11], 10, kT[61]);
  PASO(I, c, d, a, b, x[2], 15, kT[62]);
  PASO(I, b, c, d, a, x[9], 21, kT[63]);
#undef PASO
#undef I
#undef H
#undef G
#undef F
  estado_[0] += a;
  estado_[1] += b;
  estado_[2] += c;
  estado_[3] += d;
}

void clsMD5File::agregar(const unsigned char* datos, qint64 n) {
  if (n <= 0) return;
  qint64 indice = contador_ % 64;
  contador_ += n;
  qint64 i = 0;
  const qint64 resto = 64 - indice;
  if (n >= resto) {
    std::memcpy(bloque_.data() + indice, datos, static_cast<size_t>(resto));
    transformar(bloque_.data());
    for (i = resto; i + 63 < n; i += 64) transformar(datos + i);
    indice = 0;
  }
  std::memcpy(bloque_.data() + indice, datos + i, static_cast<size_t>(n - i));
}

void clsMD5File::MD5Update(qint64 InputLen, const QByteArray& InputBuffer) {
  const qint64 n = qMin<qint64>(InputLen, InputBuffer.size());
  agregar(reinterpret_cast<const unsigned char*>(InputBuffer.constData()), n);
}

void clsMD5File::MD5Final() {
  // The closing the stored digests were made with: the padding count is
  // worked out from the whole length, not from the last block, so
  //  - 56 bytes into the last block: the length follows at once, no 0x80;
  //  - past 56 bytes in the second block or later: the count goes negative,
  //    nothing is padded, the counter falls back to 120 and the length is
  //    written over the block's last 8 bytes (those message bytes are lost).
  // Every other length closes as RFC 1321 does.
  static const unsigned char kRelleno[64] = {0x80};
  const qint64 n = contador_;
  const quint64 bits = static_cast<quint64>(n) * 8u;
  const qint64 r = n % 64;
  if (r <= 56) {
    agregar(kRelleno, 56 - r);
  } else {
    const qint64 relleno = 120 - n;
    if (relleno > 0)
      agregar(kRelleno, relleno);
    else
      contador_ += relleno;
  }
  unsigned char largo[8];
  for (int i = 0; i < 8; ++i) largo[i] = static_cast<unsigned char>(bits >> (8 * i));
  agregar(largo, 8);
}

QString clsMD5File::GetValues() const {
  static const char kHex[] = "0123456789ABCDEF";
  QString s;
  s.reserve(32);
  for (std::uint32_t w : estado_)
    for (int i = 0; i < 4; ++i) {
      const unsigned v = (w >> (8 * i)) & 0xFFu;
      s.append(QLatin1Char(kHex[v >> 4])).append(QLatin1Char(kHex[v & 15]));
    }
  return s;
}

QString clsMD5File::DigestStrToHexStr(const QString& SourceString) {
  MD5Init();
  const QByteArray bytes = Win1252::aBytes(SourceString);
  MD5Update(bytes.size(), bytes);
  MD5Final();
  return GetValues();
}

QString clsMD5File::DigestFileToHexStr(const QString& FileName) {
  const QString fuente = QStringLiteral("clsMD5File.DigestFileToHexStr");
  QFile f(FileName);
  if (!QFileInfo(FileName).isFile())
    throw ErrorVB(ErrorVB::kArchivoNoEncontrado, fuente, QStringLiteral("File not found: ") + FileName);
  if (!f.open(QIODevice::ReadOnly))
    throw ErrorVB(ErrorVB::kErrorAccesoArchivo, fuente,
                        QStringLiteral("Path/File access error: ") + FileName + QStringLiteral(" (") +
                            f.errorString() + QLatin1Char(')'));
  MD5Init();
  // The stored digests of files that are a whole number of blocks long leave
  // out the last block (it was read but never counted), so only the bytes
  // before it are digested.
  const qint64 tamano = f.size();
  qint64 pendientes = (tamano > 0 && tamano % 64 == 0) ? tamano - 64 : tamano;
  QByteArray trozo;
  while (pendientes > 0) {
    trozo = f.read(qMin<qint64>(pendientes, 1 << 16));
    if (trozo.isEmpty()) {
      if (f.error() != QFileDevice::NoError)
        throw ErrorVB(ErrorVB::kErrorAccesoArchivo, fuente,
                            QStringLiteral("Path/File access error: ") + FileName + QStringLiteral(" (") +
                                f.errorString() + QLatin1Char(')'));
      break;
    }
    MD5Update(trozo.size(), trozo);
    pendientes -= trozo.size();
  }
  f.close();
  MD5Final();
  return GetValues();
}
