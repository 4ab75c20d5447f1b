// The Luhn check character in any base: the base-10 Luhn numbers the
// Dominican cédula uses, base 16 as the serial numbers use it, and what
// makes a text fail.
#include <gtest/gtest.h>

#include "identity/LumH.h"

namespace {

TEST(LumH, ValidaEnCadaBase) {
  struct Caso {
    const char* texto;
    qint16 base;
    bool pasa;
  };
  const Caso casos[] = {
      {"00112345673", 10, true},
      {"00112345674", 10, false},
      {"79927398713", 10, true},  // the textbook Luhn number
      {"79927398710", 10, false},
      {"A1B25", 16, true},
      {"ABC7", 16, true},
      {"abc7", 16, true},  // lower-case digits read alike
      {"ABC8", 16, false},
      {"", 10, true},  // nothing adds up to 0
      // Not hexadecimal digits.
      {"0011-2345673", 10, false},
      {"0011 2345673", 10, false},
      {"G1", 16, false},
      // A base of nothing cannot be divided by.
      {"0", 0, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    qint16 base = k.base;
    EXPECT_EQ(LumH::ValidarCaracterControl(QString::fromLatin1(k.texto), base), k.pasa);
    EXPECT_EQ(base, k.base);
  }
}

TEST(LumH, CalculaElPrimerCaracterQuePasa) {
  struct Caso {
    const char* texto;
    qint16 base;
    const char* resultado;
  };
  const Caso casos[] = {
      {"0011234567", 10, "00112345673"},
      {"7992739871", 10, "79927398713"},
      {"A1B2", 16, "A1B25"},
      // C doubled is 24, whose base-16 digits 1 and 8 add 9: 7 completes it.
      {"ABC", 16, "ABC7"},
      {"", 16, "0"},
      // A text that can never pass gives nothing.
      {"X", 10, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    const QString r = LumH::CalcularCaracterControl(QString::fromLatin1(k.texto), k.base);
    EXPECT_EQ(r, QString::fromLatin1(k.resultado));
    if (!r.isEmpty()) EXPECT_TRUE(LumH::ValidarCaracterControl(r, k.base));
  }
}

}  // namespace
