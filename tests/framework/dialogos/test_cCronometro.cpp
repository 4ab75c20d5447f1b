// The stopwatch on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <limits>

#include "dialogos/cCronometro.h"

namespace {

TEST(cCronometro, CuentaDesdeSuInicioYDesdeCadaReset) {
  qint64 ahora = 1'000'000;
  cCronometro c([&] { return ahora; });
  EXPECT_EQ(c.Elapsed(), 0);
  ahora += 250;
  EXPECT_EQ(c.Elapsed(), 250);
  ahora += 40;
  EXPECT_EQ(c.Elapsed(), 290);
  c.Reset();
  EXPECT_EQ(c.Elapsed(), 0);
  ahora += 7;
  EXPECT_EQ(c.Elapsed(), 7);
  // Longer than 32 bits can tell: the largest reading, never a negative one.
  ahora += qint64{std::numeric_limits<qint32>::max()} + 10;
  EXPECT_EQ(c.Elapsed(), std::numeric_limits<qint32>::max());
  EXPECT_GE(c.MinimumResolution(), 1);
  EXPECT_GE(c.MaximumResolution(), c.MinimumResolution());
}

TEST(cCronometro, ElRelojDelSistemaNoRetrocede) {
  cCronometro c;
  const qint32 primera = c.Elapsed();
  EXPECT_GE(primera, 0);
  EXPECT_GE(c.Elapsed(), primera);
  EXPECT_GE(c.MinimumResolution(), 1);
}

}  // namespace
