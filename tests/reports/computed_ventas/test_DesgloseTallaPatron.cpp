// The size breakdown of a sales row: the pattern's title, each size with a
// quantity as caption:sum in size order, a full stop at the end.
#include <gtest/gtest.h>

#include "computed/DesgloseTallaPatron.h"

namespace {

// A pattern whose captions follow from the size: size n, counted from 1, reads 32 + n. Size 6 is
// thus 38 and size 36 is 68.
DesgloseTallaPatron::Patron calzado() {
  DesgloseTallaPatron::Patron p;
  p.Titulo = QStringLiteral("Calzado");
  for (int n = 0; n < DesgloseTallaPatron::kTallas; ++n) p.Tallas[n] = QString::number(33 + n);
  return p;
}

TEST(DesgloseTallaPatron, SizesWithAQuantityReadInOrder) {
  struct Caso {
    const char* nombre;
    QString titulo;
    std::vector<std::pair<int, qint64>> sumas;  // size (1 based) and its sum
    QString esperado;
  };
  const Caso casos[] = {
      {"two sizes", QStringLiteral("Calzado"), {{6, 2}, {8, 1}}, QStringLiteral("Calzado 38:2, 40:1.")},
      {"size 05 only", QStringLiteral("Calzado"), {{5, 7}}, QStringLiteral("Calzado 37:7.")},
      {"no size sold", QStringLiteral("Calzado"), {}, QStringLiteral("Calzado .")},
      {"returned sizes keep their sign",
       QStringLiteral("Calzado"),
       {{6, -3}, {7, 1}},
       QStringLiteral("Calzado 38:-3, 39:1.")},
      {"first and last size", QStringLiteral("Calzado"), {{1, 1}, {36, 4}}, QStringLiteral("Calzado 33:1, 68:4.")},
      {"untitled pattern", QString(), {{6, 2}}, QStringLiteral(" 38:2.")},
      {"large sums", QStringLiteral("Calzado"), {{6, 1234567}}, QStringLiteral("Calzado 38:1234567.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DesgloseTallaPatron::Patron p = calzado();
    p.Titulo = c.titulo;
    // The braces set all the sums to zero, and a size whose sum is zero is left out of the text.
    DesgloseTallaPatron::Sumas s{};
    // Cases count sizes from 1 and the array from 0: {6, 2} goes to index 5, whose caption is 38,
    // and reads "38:2".
    for (const auto& [talla, suma] : c.sumas) s[talla - 1] = suma;
    EXPECT_EQ(DesgloseTallaPatron::Texto(p, s), c.esperado);
  }
}

TEST(DesgloseTallaPatron, EverySizeSoldIsListedOnceAndAnEmptyCaptionStaysEmpty) {
  DesgloseTallaPatron::Patron p = calzado();
  // Index 2 is the size captioned 35. Its quantity decides whether it is listed, not its caption,
  // so it reads ":1" between 34 and 36.
  p.Tallas[2] = QString();
  DesgloseTallaPatron::Sumas s{};
  s.fill(1);
  const QString t = DesgloseTallaPatron::Texto(p, s);
  // One separator fewer than there are sizes shows that none was skipped or repeated.
  EXPECT_EQ(t.count(QStringLiteral(", ")), DesgloseTallaPatron::kTallas - 1);
  EXPECT_TRUE(t.startsWith(QStringLiteral("Calzado 33:1, 34:1, :1, 36:1"))) << t.toStdString();
  EXPECT_TRUE(t.endsWith(QStringLiteral("68:1."))) << t.toStdString();
}

// Sizes below ten are padded with a zero, so 9 gives 09 while 36 is unchanged.
TEST(DesgloseTallaPatron, ColumnSuffixesHaveTwoDigits) {
  EXPECT_EQ(DesgloseTallaPatron::Sufijo(1), QStringLiteral("01"));
  EXPECT_EQ(DesgloseTallaPatron::Sufijo(9), QStringLiteral("09"));
  EXPECT_EQ(DesgloseTallaPatron::Sufijo(36), QStringLiteral("36"));
}

}  // namespace
