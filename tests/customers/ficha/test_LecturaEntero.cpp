// A number box's text becomes a whole number only when it is one: what a
// user can paste (letters, signs, decimals, blanks, too many digits) is
// refused rather than sent to the database.
#include <gtest/gtest.h>

#include "ficha/LecturaEntero.h"

TEST(LecturaEntero, SoloCifrasSonUnNumero) {
  const struct {
    const char* texto;
    std::optional<qint32> esperado;
  } casos[] = {
      {"0", 0},           {"30", 30},         {" 15 ", 15},      {"007", 7},
      {"2147483647", 2147483647},             {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},          {"", std::nullopt}, {"  ", std::nullopt},
      {"-5", std::nullopt}, {"+5", std::nullopt}, {"1.5", std::nullopt}, {"1,000", std::nullopt},
      {"12abc", std::nullopt}, {"1; DROP TABLE Clientes", std::nullopt}, {"٣", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(LecturaEntero::Leer(QString::fromUtf8(c.texto)), c.esperado);
  }
}
