// The fixed-point amount: exact digits, half-to-even rounding, reported overflow.
#include <gtest/gtest.h>

#include <QLocale>

#include "entorno/RegionalVelmora.h"
#include "numeros/Monto.h"

#include <ostream>
#include <stdexcept>

// Shows amounts' texts in failure messages instead of raw bytes; global because GoogleTest looks
// for it in the namespace of QString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// Reports an unreadable literal as a failure and then goes on with zero. EXPECT is used because
// ASSERT cannot return from a function that yields a value.
Monto M(const char* invariante) {
  const auto m = Monto::leerInvariante(QString::fromLatin1(invariante));
  EXPECT_TRUE(m.has_value()) << invariante;
  return m.value_or(Monto());
}
}  // namespace

TEST(Monto, BuildsFromTenThousandthsAndWholeNumbers) {
  EXPECT_EQ(Monto::desdeDiezmilesimas(12345).toString(), QStringLiteral("1.2345"));
  EXPECT_EQ(Monto(7).diezmilesimas(), 70000);
  // An amount is a count of ten-thousandths in 64 bits. This whole number times 10000 still fits;
  // one unit more, 922337203685478, does not in either sign.
  EXPECT_EQ(Monto::desdeEntero(-922337203685477).diezmilesimas(), -9223372036854770000LL);
  EXPECT_THROW(Monto::desdeEntero(922337203685478), std::overflow_error);
  // Same limit, other report: the Comprobado form returns an empty optional where the plain one
  // throws.
  EXPECT_FALSE(Monto::desdeEnteroComprobado(-922337203685478).has_value());
}

TEST(Monto, InvariantTextRoundTripsAndRejectsOtherForms) {
  struct Caso { const char* texto; bool ok; qint64 diez; };
  // Digits past the fourth are rounded, ties to even: 0.00015 is 1.5 ten-thousandths and becomes
  // 2, while -2.50005 is -25000.5 and becomes -25000. One step past either end of the range is
  // refused, not clamped. The last field means nothing in refused rows.
  const Caso casos[] = {
      {"1234.5678", true, 12345678}, {"-0.0001", true, -1}, {"+3", true, 30000},
      {".5", true, 5000}, {"5.", true, 50000}, {"  12  ", true, 120000},
      {"0.00005", true, 0}, {"0.00015", true, 2}, {"0.000051", true, 1}, {"-2.50005", true, -25000},
      {"922337203685477.5807", true, INT64_MAX}, {"-922337203685477.5808", true, INT64_MIN},
      {"922337203685477.5808", false, 0}, {"99999999999999999999999", false, 0},
      {"", false, 0}, {"-", false, 0}, {".", false, 0}, {"1,5", false, 0}, {"1.2.3", false, 0},
      {"1e3", false, 0}, {"abc", false, 0}, {"--1", false, 0}};
  for (const auto& c : casos) {
    const auto m = Monto::leerInvariante(QString::fromLatin1(c.texto));
    // Fatal on a mismatch, so the optional is not dereferenced when it is empty.
    ASSERT_EQ(m.has_value(), c.ok) << c.texto;
    if (c.ok) {
      EXPECT_EQ(m->diezmilesimas(), c.diez) << c.texto;
    }
  }
  // toString drops trailing zeros, and toStringFijo keeps four decimals in each case.
  EXPECT_EQ(M("1234.5000").toString(), QStringLiteral("1234.5"));
  EXPECT_EQ(M("-0.5").toString(), QStringLiteral("-0.5"));
  EXPECT_EQ(M("12").toStringFijo(), QStringLiteral("12.0000"));
  // The minimum has no positive counterpart in 64 bits, so its text cannot come from simply
  // negating the count; both forms are checked.
  EXPECT_EQ(Monto::minimo().toString(), QStringLiteral("-922337203685477.5808"));
  EXPECT_EQ(Monto::minimo().toStringFijo(), QStringLiteral("-922337203685477.5808"));
  EXPECT_EQ(Monto::leerInvariante(Monto::maximo().toString()), Monto::maximo());
}

TEST(Monto, LocaleTextAcceptsGroupingSignsAndParentheses) {
  const QLocale ve(QLocale::Spanish, QLocale::Venezuela);
  struct Caso { const char* texto; bool ok; qint64 diez; };
  // Here "." groups and "," marks decimals. A single point followed by exactly three digits is
  // grouping, so -1.234 is -1234; otherwise it is taken as a decimal point, so 1.2345 stays as
  // written. Two points, or a comma further on, make the points grouping again: 1.234.5 is 12345
  // and 1.23,4 is 123.4. A minus may lead or trail, or parentheses may stand for it, but two of
  // these together are refused.
  const Caso casos[] = {
      {"1.234,56", true, 12345600}, {"1234,5", true, 12345000}, {"-1.234", true, -12340000},
      {"1234-", true, -12340000}, {"(12,5)", true, -125000}, {",5", true, 5000},
      {"12,", true, 120000}, {" 7 ", true, 70000}, {"1,2,3", false, 0}, {"1.234.567,891", true, 12345678910},
      {"12,34,", false, 0}, {"(-5)", false, 0}, {"-5-", false, 0}, {"1 234", false, 0}, {"", false, 0},
      {",", false, 0}, {"1.5e2", false, 0},
      // The decimal point typed with the grouping key.
      {"12.5", true, 125000}, {"0.75", true, 7500}, {"-3.2", true, -32000}, {"1.2345", true, 12345},
      {".5", true, 5000}, {"1.234.5", true, 123450000}, {"1.23,4", true, 1234000}};
  for (const auto& c : casos) {
    const auto m = Monto::leer(QString::fromUtf8(c.texto), ve);
    ASSERT_EQ(m.has_value(), c.ok) << c.texto;
    if (c.ok) {
      EXPECT_EQ(m->diezmilesimas(), c.diez) << c.texto;
    }
  }
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(Monto::leer(u"1,234.5", us), M("1234.5"));
  // The fallback does not run the other way: a grouping comma after the decimal point is refused.
  EXPECT_FALSE(Monto::leer(u"1.234,5", us).has_value());
  // Local text uses the locale's decimal sign but adds no grouping, even at a thousand or more.
  EXPECT_EQ(M("-1234.5").aTextoLocal(ve), QStringLiteral("-1234,5"));
  EXPECT_EQ(M("3").aTextoLocal(ve), QStringLiteral("3"));
}

TEST(Monto, DefaultLocaleIsTheProgramsOne) {
  // Sets the locale that leer uses when none is passed.
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  EXPECT_EQ(Monto::leer(u"2,5"), M("2.5"));
  // The same three-digit rule applies through the default locale: 2.500 is two thousand five
  // hundred here, and 2.5 two and a half under the next one.
  EXPECT_EQ(Monto::leer(u"2.500"), M("2500"));
  RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(Monto::leer(u"2,500"), M("2500"));
  EXPECT_EQ(Monto::leer(u"2.5"), M("2.5"));
  // The setting outlives the test, so it must be undone. The checks above are not fatal, so this
  // line is reached even when they fail.
  RegionalVelmora::restablecer();
}

TEST(Monto, ADatabaseDecimalTextIsNotReadAsGroupedDigits) {
  // MariaDB hands DECIMAL columns over as "15.5000": in a locale whose
  // group separator is "." that is still fifteen and a half.
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  struct Caso {
    const char* texto;
    const char* monto;
  };
  // The groups settle the reading: 15.5000 has four digits after its point and cannot be grouping,
  // while 1.234.567 has two full groups and can.
  const Caso casos[] = {{"15.5000", "15.5"},          {"-1234.50000000", "-1234.5"}, {"0.25", "0.25"},
                        {"1.234,5", "1234.5"},        {"1.234.567", "1234567"},      {"12,5", "12.5"},
                        {"+7.1", "7.1"}};
  for (const Caso& c : casos) EXPECT_EQ(Monto::desdeVariant(QVariant(QString::fromLatin1(c.texto))), M(c.monto)) << c.texto;
  RegionalVelmora::restablecer();
}

TEST(Monto, AddsSubtractsComparesAndReportsOverflow) {
  // Holds exactly because the amounts are integers inside; with doubles the sum would differ from
  // 0.3.
  EXPECT_EQ(M("0.1") + M("0.2"), M("0.3"));
  EXPECT_EQ(M("5") - M("7.25"), M("-2.25"));
  EXPECT_LT(M("-0.0001"), Monto());
  EXPECT_GT(M("100.01"), Monto(100));
  EXPECT_EQ(Monto(100), M("100.0000"));
  // Operators throw on overflow; the named methods sumar, restar and absoluto return an empty
  // optional. Both paths are checked at the very ends of the range.
  EXPECT_THROW(Monto::maximo() + Monto::desdeDiezmilesimas(1), std::overflow_error);
  EXPECT_THROW(Monto::minimo() - Monto::desdeDiezmilesimas(1), std::overflow_error);
  // The magnitude of the minimum is one ten-thousandth larger than the maximum, so negating it
  // overflows.
  EXPECT_THROW(-Monto::minimo(), std::overflow_error);
  EXPECT_FALSE(Monto::maximo().sumar(Monto(1)).has_value());
  EXPECT_FALSE(Monto::minimo().absoluto().has_value());
  EXPECT_EQ(Monto::maximo().restar(Monto::maximo()), Monto());
}

TEST(Monto, ProductAndQuotientRoundHalfToEvenToFourDecimals) {
  struct Caso { const char* a; const char* b; const char* producto; };
  const Caso productos[] = {
      {"1.2345", "2", "2.469"}, {"0.0001", "0.5", "0"},       // 0.00005 -> even 0
      {"0.0003", "0.5", "0.0002"},                              // 0.00015 -> even 0.0002
      {"0.0001", "1.5", "0.0002"}, {"-0.0003", "0.5", "-0.0002"},
      {"19.99", "0.16", "3.1984"}, {"10.5", "-3", "-31.5"}, {"0.1234", "0.1234", "0.0152"}};
  for (const auto& c : productos) EXPECT_EQ(M(c.a) * M(c.b), M(c.producto)) << c.a << " * " << c.b;

  // The same row type serves here, with the field producto holding the quotient. -0.0005 / 2 is
  // -2.5 ten-thousandths and goes to -2, the even side.
  const Caso cocientes[] = {
      {"1", "3", "0.3333"}, {"2", "3", "0.6667"}, {"0.0001", "2", "0"},  // 0.00005 -> even 0
      {"0.0003", "2", "0.0002"}, {"-0.0005", "2", "-0.0002"}, {"-10", "4", "-2.5"}, {"100", "-8", "-12.5"}};
  for (const auto& c : cocientes) EXPECT_EQ(M(c.a) / M(c.b), M(c.producto)) << c.a << " / " << c.b;

  EXPECT_EQ(M("10") / qint64{4}, M("2.5"));
  // A plain integer divisor rounds the same way: 5 / 2 is 2.5 and becomes 2.
  EXPECT_EQ(Monto::desdeDiezmilesimas(5) / qint64{2}, Monto::desdeDiezmilesimas(2));
  EXPECT_EQ(M("2.5") * qint64{3}, M("7.5"));
  // Division by zero has its own exception type, so callers can tell it from an overflow.
  EXPECT_THROW(M("1") / Monto(), std::domain_error);
  EXPECT_FALSE(M("1").dividir(Monto()).has_value());
  EXPECT_THROW(Monto::maximo() * Monto(2), std::overflow_error);
  // Dividing by a fraction enlarges the amount, so a quotient can overflow too.
  EXPECT_THROW(Monto::maximo() / M("0.5"), std::overflow_error);
  EXPECT_THROW(Monto::maximo() * qint64{2}, std::overflow_error);
  // Exact 128-bit intermediates: no loss on a product of two large amounts.
  EXPECT_EQ(M("30000000000") * M("30000"), M("900000000000000"));
}

TEST(Monto, RoundsToDecimalsHalfToEven) {
  struct Caso { const char* v; int dec; const char* r; };
  // 1.005 at two decimals is 100.5 hundredths and goes to 100, while 1.015 is 101.5 and goes to
  // 102. With four or more decimals requested, the amount stays as it is.
  const Caso casos[] = {
      {"2.5", 0, "2"}, {"3.5", 0, "4"}, {"-2.5", 0, "-2"}, {"-3.5", 0, "-4"}, {"2.5001", 0, "3"},
      {"1.005", 2, "1"}, {"1.015", 2, "1.02"}, {"1.025", 2, "1.02"}, {"1.0251", 2, "1.03"},
      {"-1.235", 2, "-1.24"}, {"1.2345", 3, "1.234"}, {"1.2355", 3, "1.236"}, {"1.2345", 4, "1.2345"},
      {"1.2345", 9, "1.2345"}, {"0.4999", 0, "0"}};
  for (const auto& c : casos) EXPECT_EQ(M(c.v).redondear(c.dec), M(c.r)) << c.v << " @" << c.dec;
  // The maximum ends in .5807, so rounding to a whole number or to one decimal goes up, past the
  // range.
  EXPECT_THROW(Monto::maximo().redondear(0), std::overflow_error);
  EXPECT_FALSE(Monto::maximo().redondearComprobado(1).has_value());
  EXPECT_THROW(M("1").redondear(-1), std::invalid_argument);
  EXPECT_EQ(M("2.5").aEntero32(), 2);
  EXPECT_EQ(M("3.5").aEntero32(), 4);
  EXPECT_EQ(M("2147483647.4").aEntero32(), 2147483647);
  // The tie rounds to the even 2147483648, one above the 32-bit range, while .4 rounds down and
  // still fits.
  EXPECT_FALSE(M("2147483647.5").aEntero32().has_value());
  EXPECT_FALSE(M("-2147483648.6").aEntero32().has_value());
}

TEST(Monto, ConvertsFromValuesOfAnyType) {
  EXPECT_EQ(Monto::desdeVariant(QVariant::fromValue(M("1.5"))), M("1.5"));
  EXPECT_EQ(Monto::desdeVariant(QVariant(42)), Monto(42));
  // A double such as 0.1 is not exact in binary; rounding to four decimals recovers the intended
  // amount.
  EXPECT_EQ(Monto::desdeVariant(QVariant(0.1)), M("0.1"));
  EXPECT_EQ(Monto::desdeVariant(QVariant(19.99)), M("19.99"));
  EXPECT_EQ(Monto::desdeVariant(QVariant(QStringLiteral("1.234,5"))), M("1234.5"));
  // In es_VE "12.75" is no grouping (the group is of three digits): it is
  // the invariant text a database gives.
  EXPECT_EQ(Monto::desdeVariant(QVariant(QStringLiteral("12.75"))), M("12.75"));
  // Three digits after the point make it a group, so this text is read by the locale first and
  // becomes a thousand and more.
  EXPECT_EQ(Monto::desdeVariant(QVariant(QStringLiteral("1.275"))), M("1275"));
  EXPECT_FALSE(Monto::desdeVariant(QVariant()).has_value());
  EXPECT_FALSE(Monto::desdeVariant(QVariant(QStringLiteral("x"))).has_value());
  // A number beyond the range gives an empty optional, as does the largest unsigned value below;
  // neither wraps round nor throws.
  EXPECT_FALSE(Monto::desdeVariant(QVariant(1e300)).has_value());
  EXPECT_FALSE(Monto::desdeVariant(QVariant(qulonglong{18446744073709551615ULL})).has_value());
}
