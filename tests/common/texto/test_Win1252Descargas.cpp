// Downloads decoded as UTF-8 where they are UTF-8 and as Windows-1252 byte
// by byte where they are not.
#include <gtest/gtest.h>

#include <QByteArray>

#include "texto/Win1252.h"

namespace {

TEST(Win1252Descargas, Utf8ConRespaldo) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    const char* texto;
  };
  const Caso casos[] = {
      {"UTF-8", "Pe\xc3\xb1" "a", "Peña"},
      {"a 1252 byte", "Pe\xf1" "a", "Peña"},
      {"1252 euro and quotes", "\x80 \x93x\x94", "€ “x”"},
      {"both in one text", "\xc3\xb1\xf1", "ññ"},
      {"a cut sequence", "a\xc3", "aÃ"},
      {"an overlong form", "\xc0\xaf", "À¯"},
      {"a surrogate in UTF-8", "\xed\xa0\x80", "í\xc2\xa0€"},
      {"four bytes", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(Win1252::utf8ConRespaldo(k.bytes).toStdString(), k.texto);
  }
}

}  // namespace
