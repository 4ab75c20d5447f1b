// The scale's frames, read whole and one byte at a time.
#include <gtest/gtest.h>

#include <optional>

#include "balanza/TramaBalanza.h"

namespace {

struct Caso {
  const char* bytes;
  std::optional<qint32> gramos;  // of the last valid frame closed
};

const Caso kCasos[] = {
    {"S0.750kgP", 750},
    {"S0.000kgP", 0},
    {"S12.345kgP", 12345},
    {"S1kgP", 1000},
    {"S.5kgP", 500},
    {"S 1.250 kgP", 1250},    // blanks around the number
    {"S-0.005kgP", -5},       // a tare below zero reads as it is
    {"S0.0015kgP", 2},        // 1.5 g, half to even
    {"S0.0025kgP", 2},        // 2.5 g, half to even
    {"S0.00125kgP", 1},       // four decimals first (0.0012), then grams
    {"S1.5lbP", std::nullopt},  // another unit
    {"S0.750KGP", std::nullopt},  // the unit is compared as sent
    {"SkgP", std::nullopt},
    {"S12P", std::nullopt},       // two characters or fewer
    {"S1.2.3kgP", std::nullopt},
    {"S1,5kgP", std::nullopt},
    {"SabckgP", std::nullopt},
    {"S.kgP", std::nullopt},
    {"S9999999.999kgP", std::nullopt},  // past 32-bit grams
    {"S0.5S0.250kgP", 250},       // a new start mark drops the unfinished frame
    {"0.300kgP", std::nullopt},   // the reading began mid-frame
    {"S0.300kg", std::nullopt},   // not closed yet
    {"S0.100kgPS0.200kgP", 200},  // two frames in one read: the last counts
    {"S0.100kgPS1.5lbP", 100},    // a bad frame after a good one changes nothing
};

}  // namespace

TEST(TramaBalanza, TramaEnteraYByteAByte) {
  for (const Caso& c : kCasos) {
    const QByteArray b(c.bytes);
    TramaBalanza entera;
    EXPECT_EQ(entera.Alimentar(b).gramos, c.gramos) << c.bytes;

    // One byte a read: the same weight, whichever read closes the frame.
    TramaBalanza goteo;
    std::optional<qint32> ultimo;
    for (char ch : b)
      if (const auto g = goteo.Alimentar(QByteArray(1, ch)).gramos) ultimo = g;
    EXPECT_EQ(ultimo, c.gramos) << c.bytes << " byte a byte";

    // Any cut in two reads gives it too.
    for (qsizetype corte = 1; corte < b.size(); ++corte) {
      TramaBalanza dos;
      std::optional<qint32> g = dos.Alimentar(b.left(corte)).gramos;
      if (const auto g2 = dos.Alimentar(b.mid(corte)).gramos) g = g2;
      EXPECT_EQ(g, c.gramos) << c.bytes << " cut at " << corte;
    }
  }
}

TEST(TramaBalanza, EstadoEntreMarcas) {
  TramaBalanza t;
  EXPECT_FALSE(t.EnTrama());
  t.Alimentar("S0.5");
  EXPECT_TRUE(t.EnTrama());
  const auto r = t.Alimentar("00kgP");
  EXPECT_FALSE(t.EnTrama());
  EXPECT_TRUE(r.tramasCerradas);
  EXPECT_EQ(r.gramos, 500);
  // A close with no valid weight is still a frame closed.
  const auto malo = t.Alimentar("S1.5lbP");
  EXPECT_TRUE(malo.tramasCerradas);
  EXPECT_FALSE(malo.gramos);
}

TEST(TramaBalanza, UnaTramaSinFinNoCreceSinLimite) {
  // Noise on the line after an "S" and never a "P": the text is dropped
  // past the limit and a later frame still reads.
  TramaBalanza t;
  t.Alimentar("S" + QByteArray(TramaBalanza::kMaximo * 4, '7'));
  EXPECT_FALSE(t.EnTrama());
  EXPECT_EQ(t.Alimentar("S0.125kgP").gramos, 125);
}
