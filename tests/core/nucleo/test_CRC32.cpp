#include "nucleo/CRC32.h"

#include "errores/ErrorVB.h"
#include "texto/Win1252.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

TEST(CRC32, VectoresConocidos) {
  const CRC32 crc;
  const struct {
    const char* utf8;
    qint32 valor;
  } casos[] = {
      {"", 0},
      {"a", -390611389},  // top bit set: negative
      {"123456789", -873187034},
      {"The quick brown fox jumps over the lazy dog", 1095738169},
      // "€" and "–" are 0x80 and 0x96 in 1252 but not in Latin-1
      {"Precio: 5\u20ac \u2013 a\u00f1o", -1613440612},
  };
  for (const auto& c : casos) {
    const QString t = QString::fromUtf8(c.utf8);
    EXPECT_EQ(crc.GetStringCrc32(t), c.valor) << c.utf8;
    EXPECT_EQ(crc.GetByteArrayCrc32(Win1252::aBytes(t)), c.valor) << c.utf8;
  }
}

TEST(CRC32, ElEuroSeCalculaComoByte80) {
  const CRC32 crc;
  EXPECT_EQ(crc.GetStringCrc32(QStringLiteral("\u20ac")), 1069182125);
  EXPECT_EQ(crc.GetByteArrayCrc32(QByteArray("\x80", 1)), 1069182125);
  EXPECT_NE(crc.GetStringCrc32(QStringLiteral("\u20ac")), crc.GetByteArrayCrc32(QStringLiteral("\u20ac").toLatin1()));
}

TEST(CRC32, BytesCeroYAltosCuentan) {
  const CRC32 crc;
  EXPECT_NE(crc.GetByteArrayCrc32(QByteArray("\0", 1)), 0);
  EXPECT_NE(crc.GetByteArrayCrc32(QByteArray("\0", 1)), crc.GetByteArrayCrc32(QByteArray("\0\0", 2)));
  // well beyond a 16-bit index
  const QByteArray grande(70000, 'x');
  EXPECT_NE(crc.GetByteArrayCrc32(grande), crc.GetByteArrayCrc32(grande.left(69999)));
}

TEST(CRC32, CaracterFueraDe1252EsDesbordamiento) {
  const CRC32 crc;
  try {
    crc.GetStringCrc32(QStringLiteral("abc\u4e2d"));
    FAIL() << "sin error";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), ErrorVB::kDesbordamiento);
  }
}

}  // namespace
