// The version rule as a table: numbers and version texts.
#include <gtest/gtest.h>

#include "actualizacion/ComparadorVersiones.h"

namespace {
struct CasoNumeros {
  VersionPrograma v1, v2;
  bool mayor;
};

struct CasoTexto {
  const char* v1;
  const char* v2;
  bool mayor;
};
}  // namespace

TEST(ComparadorVersiones, NumbersCompareMajorThenMinorThenRevision) {
  const CasoNumeros casos[] = {
      {{1, 2, 3}, {1, 2, 3}, false},  {{2, 0, 0}, {1, 9, 9}, true},    {{1, 10, 0}, {1, 9, 99}, true},
      {{1, 10, 0}, {1, 9, 5}, true},  {{1, 2, 3}, {2, 0, 0}, false},   {{1, 2, 4}, {1, 2, 3}, true},
      {{1, 2, 3}, {1, 2, 4}, false},  {{1, 3, 0}, {1, 2, 99}, true},   {{0, 0, 0}, {0, 0, 0}, false},
      {{1, 9, 99}, {1, 10, 0}, false}, {{3, 0, 0}, {2, 99, 99}, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ComparadorVersiones::EsVersionMayor(c.v1, c.v2), c.mayor)
        << c.v1.Major << "." << c.v1.Minor << "." << c.v1.Revision << " vs " << c.v2.Major << "." << c.v2.Minor
        << "." << c.v2.Revision;
    EXPECT_EQ(ComparadorVersiones::EsVersionMayor(c.v1.Major, c.v1.Minor, c.v1.Revision, c.v2.Major, c.v2.Minor,
                                                  c.v2.Revision),
              c.mayor);
  }
}

TEST(ComparadorVersiones, TextsWithMissingLeadingZeroOrUnreadableParts) {
  const CasoTexto casos[] = {
      {"1.2.3", "1.2.3", false},   // equal
      {"1.2.3", "1.2.4", false},   // older
      {"1.2.4", "1.2.3", true},    // newer
      {"1.10.0", "1.9.99", true},  // numbers, not text order
      {"2", "1.9.9", true},        // missing parts count as 0
      {"1.2", "1.2.0", false},     // missing revision equals 0
      {"1.2.0", "1.2", false},
      {"1.2.1", "1.2", true},
      {"01.002.0003", "1.2.3", false},  // leading zeros ignored
      {"1.02.10", "1.2.9", true},
      {" 1.2.4 ", "1.2.3", true},  // surrounding blanks
      {"1.2.x", "1.0.0", false},   // non-numeric part: never newer
      {"1.0.0", "1.2.x", false},   // nor is anything newer than it
      {"", "1.0.0", false},        // a failed read gives an empty text
      {"9.9.9", "", false},
      {"1..2", "1.0.0", false},
      {"1.2.3.4", "1.0.0", false},  // too many parts
      {"-1.0.0", "0.0.0", false},   // signs are not versions
      {"+2.0.0", "1.0.0", false},
      {"1. 2.3", "1.0.0", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ComparadorVersiones::EsVersionMayor(QString::fromUtf8(c.v1), QString::fromUtf8(c.v2)), c.mayor)
        << c.v1 << " vs " << c.v2;
}

TEST(ComparadorVersiones, ReadsPartsOfAVersionText) {
  const auto v = ComparadorVersiones::LeerVersion(QStringLiteral("07.010"));
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Major, 7);
  EXPECT_EQ(v->Minor, 10);
  EXPECT_EQ(v->Revision, 0);
  EXPECT_FALSE(ComparadorVersiones::LeerVersion(QStringLiteral("99999999999.0.0")));
}
