// The system's MD5: the digests it stores and receives were made with a
// closing that differs from RFC 1321 for some lengths, so each vector below
// says whether it is the RFC value. The differing ones were worked out by
// hand from the closing rules (last block and padding count), with the
// standard MD5 block function.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "EntornoTemporal.h"
#include "cifrado/clsMD5File.h"
#include "errores/ErrorVB.h"
#include "texto/FuncionesTexto.h"
#include "texto/Win1252.h"

namespace {
// n letters a..z, round and round.
QString letras(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s.append(QChar(u'a' + i % 26));
  return s;
}

QString rfc(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QByteArray patron(int n) {
  QByteArray b;
  for (int i = 0; i < n; ++i) b.append(static_cast<char>((i * 7 + 3) % 256));
  return b;
}

struct Vector {
  QString texto;
  const char* digest;
  bool comoRfc;
  const char* porque;
};
}  // namespace

TEST(clsMD5File, TextDigestsFollowTheStoredClosingRules) {
  const Vector casos[] = {
      {QStringLiteral("abc"), "900150983CD24FB0D6963F7D28E17F72", true, "short text"},
      {QString(), "D41D8CD98F00B204E9800998ECF8427E", true, "empty text"},
      // Windows-1252 bytes 41 F1 6F 20 80: the euro sign is 0x80, not U+20AC.
      {QStringLiteral("Año €"), "07778A9E6D6AA6C824DA28A32BEED478", true, "single-byte code page"},
      {letras(55), "0D7AE056B2F015CD7DC67494EFD658F1", true, "55: room for 0x80 and the length"},
      // 56 bytes into the block: the length follows the text at once and no
      // 0x80 byte is added (RFC 1321 would pad a whole extra block).
      {letras(56), "7625625A9B379F9A583DCD9BB4816E0D", false, "56: no 0x80"},
      {letras(57), "FD62AFAF3AA1E2A52882CB464F5CCC4D", true, "57..63 in the first block pad to a second"},
      {letras(60), "0E2806B19D38A12191FE1B601AAB7B12", true, "60"},
      {letras(63), "1B30C0670C15E7DA3C2BA7BCE77EBE99", true, "63"},
      {letras(64), "A2EAF6295C32ADC403865FD96A2F182B", true, "whole block"},
      {letras(119), "B05187E08DA41FA3EF16BD56AFAAFD99", true, "119 = 64 + 55"},
      // 120 = 64 + 56: as for 56, the length follows directly, no 0x80.
      {letras(120), "B7B6E700160CBAA23D83AA22A22DC51E", false, "120: no 0x80"},
      // 121 and later with more than 56 bytes in the last block: the padding
      // count (120 - length) is negative, nothing is padded and the length
      // is written over the block's last 8 bytes: only the first 56 bytes of
      // the last block are digested.
      {letras(121), "972B609FC01CF4AC3225CE6D57743ACC", false, "121: last byte lost"},
      {letras(127), "A2F6ACFA3A379C11D789BE5C2BA4ABFF", false, "127: last 7 bytes lost"},
      {letras(128), "3E8C1CCBD71838EF3DF4B72E57FB9BF6", true, "two whole blocks"},
      {letras(184), "E6206A60DF8CDB8B6235203DA3100F23", false, "184 = 128 + 56: no 0x80"},
  };
  clsMD5File md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porque);
    const QString d = md5.DigestStrToHexStr(c.texto);
    EXPECT_EQ(d, QLatin1String(c.digest));
    EXPECT_EQ(d == rfc(Win1252::aBytes(c.texto)), c.comoRfc);
    EXPECT_EQ(FuncionesTexto::MD5_ObtenerHashDesdeString(c.texto), d);
  }
}

TEST(clsMD5File, BytesPastTheFirst56OfALongLastBlockDoNotCount) {
  clsMD5File md5;
  for (int n : {121, 127, 185}) {
    QString otro = letras(n);
    for (int i = n - (n % 64 - 56); i < n; ++i) otro[i] = QLatin1Char('#');
    EXPECT_EQ(md5.DigestStrToHexStr(otro), md5.DigestStrToHexStr(letras(n))) << n;
    otro[55 + (n / 64) * 64] = QLatin1Char('#');
    EXPECT_NE(md5.DigestStrToHexStr(otro), md5.DigestStrToHexStr(letras(n))) << n;
  }
}

TEST(clsMD5File, LongTextsAreDigestedWhole) {
  // 40000 is a multiple of 64, so the closing is the RFC one; a text this
  // long must not fail or lose anything.
  QString largo;
  for (int i = 0; i < 40000; ++i) largo.append(QChar(u'A' + (i * 31) % 57));
  EXPECT_EQ(clsMD5File().DigestStrToHexStr(largo), rfc(Win1252::aBytes(largo)));
}

TEST(clsMD5File, TextBytesAreTheWindows1252Ones) {
  // Every character of the basic plane, then characters beyond it (one '?'
  // each), in chunks whose lengths go through every closing case.
  QString todo;
  for (int u = 1; u < 0x10000; ++u) todo.append(QChar(static_cast<char16_t>(u)));
  todo += QString::fromUtf8("\xF0\x9F\x98\x80x\xF0\x9F\x98\x80");
  clsMD5File md5, paso;
  for (qsizetype desde = 0, largo = 1; desde < todo.size(); desde += largo, largo = largo % 190 + 1) {
    const QString trozo = todo.mid(desde, largo + 1000);
    const QByteArray bytes = Win1252::aBytes(trozo);
    paso.MD5Init();
    paso.MD5Update(bytes.size(), bytes);
    paso.MD5Final();
    ASSERT_EQ(md5.DigestStrToHexStr(trozo), paso.GetValues()) << desde;
  }
}

TEST(clsMD5File, RegistersAreTheStateWordsAsSignedDecimals) {
  clsMD5File md5;
  const QString d = md5.DigestStrToHexStr(QStringLiteral("abc"));
  EXPECT_EQ(d, md5.GetValues());
  EXPECT_EQ(md5.RegisterA(), QStringLiteral("-1739587184"));
  EXPECT_EQ(md5.RegisterB(), QStringLiteral("-1336946116"));
  EXPECT_EQ(md5.RegisterC(), QStringLiteral("2101319382"));
  EXPECT_EQ(md5.RegisterD(), QStringLiteral("1920983336"));
  md5.MD5Init();
  EXPECT_EQ(md5.RegisterA(), QString::number(0x67452301));
}

TEST(clsMD5File, StepByStepMatchesTheTextDigest) {
  clsMD5File md5;
  const QByteArray b = Win1252::aBytes(letras(150));
  md5.MD5Init();
  md5.MD5Update(70, b);
  md5.MD5Update(80, b.mid(70));
  md5.MD5Final();
  EXPECT_EQ(md5.GetValues(), clsMD5File().DigestStrToHexStr(letras(150)));
}

class clsMD5FileArchivos : public PruebaConEntorno {
 protected:
  QString archivo(const QByteArray& contenido) {
    const QString ruta = entorno.ruta(QStringLiteral("f%1.bin").arg(contenido.size()));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return ruta;
  }
};

TEST_F(clsMD5FileArchivos, FilesOfWholeBlocksLeaveTheLastBlockOut) {
  struct Caso {
    int largo;
    const char* digest;
    const char* porque;
  };
  const Caso casos[] = {
      {0, "D41D8CD98F00B204E9800998ECF8427E", "empty file"},
      // The last whole block is read but never counted: 64 bytes digest as
      // nothing, 128 as their first 64, 192 as their first 128.
      {64, "D41D8CD98F00B204E9800998ECF8427E", "64: digest of nothing"},
      {128, "7160B8FB5E9E4023D549C3971FBAEEAD", "128: first 64 only"},
      {192, "10B2DA1A82F16D99A81A7203FE9F02CB", "192: first 128 only"},
      {65, "70BD662E7AEFBDA85A0F7244167B7897", "65: as the same bytes as a text (RFC here)"},
  };
  clsMD5File md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porque);
    const QByteArray datos = patron(c.largo);
    const QString d = md5.DigestFileToHexStr(archivo(datos));
    EXPECT_EQ(d, QLatin1String(c.digest));
    if (c.largo % 64 != 0) {
      EXPECT_EQ(d, md5.DigestStrToHexStr(Win1252::aTexto(datos)));
    } else if (c.largo > 0) {
      EXPECT_EQ(d, rfc(datos.left(c.largo - 64)));
      EXPECT_NE(d, rfc(datos));
    }
  }
}

TEST_F(clsMD5FileArchivos, FileClosingMatchesTheTextOneForOtherLengths) {
  clsMD5File md5;
  for (int n : {56, 120, 121, 127, 70000}) {
    const QByteArray datos = patron(n);
    EXPECT_EQ(md5.DigestFileToHexStr(archivo(datos)), md5.DigestStrToHexStr(Win1252::aTexto(datos))) << n;
  }
}

TEST_F(clsMD5FileArchivos, MissingFileRaisesFileNotFound) {
  try {
    clsMD5File().DigestFileToHexStr(entorno.ruta(QStringLiteral("no-existe.bin")));
    FAIL() << "no error";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), 53);
  }
}

TEST_F(clsMD5FileArchivos, AnotherOpenFileDoesNotStopADigest) {
  const QString b = archivo(patron(65));
  QFile abierto(entorno.ruta(QStringLiteral("abierto.txt")));
  ASSERT_TRUE(abierto.open(QIODevice::WriteOnly));
  EXPECT_EQ(clsMD5File().DigestFileToHexStr(b), QLatin1String("70BD662E7AEFBDA85A0F7244167B7897"));
  // And the digest leaves its own file closed: it can go at once.
  EXPECT_TRUE(QFile::remove(b));
}
