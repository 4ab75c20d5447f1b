// The one formatter of number and date masks.
#include <gtest/gtest.h>

#include <QLocale>

#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

#include <ostream>

// gtest finds this overload through the argument's namespace, and QString lives in the global one,
// so it has to stay outside the anonymous namespace below.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// Reads a point as the decimal sign whatever locale the fixture has set. value() gives no
// fallback, so each literal passed here must be one that leerInvariante accepts.
Monto M(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante)).value(); }

class FormatoVE : public ::testing::Test {
 protected:
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela)); }
  // The regional setting is shared by the process, so it is put back after each test;
  // SeparatorsFollowTheLocale replaces it halfway through.
  void TearDown() override { RegionalVelmora::restablecer(); }
};
}  // namespace

TEST_F(FormatoVE, NumberMasksOnAmounts) {
  struct Caso { const char* valor; const char* mascara; const char* esperado; };
  // -0.004 rounds to zero and loses its minus sign, whereas the empty mask does not round and
  // keeps -0,0001. The large rows are the limits of a 64-bit integer divided by 10000.
  const Caso casos[] = {
      // positive, negative, zero
      {"1234.56", "#,###.##", "1.234,56"}, {"1234.56", "#,##0.00", "1.234,56"},
      {"1234.5", "#,###.##", "1.234,5"}, {"1234", "#,###.##", "1.234,"},
      {"-1234.5", "#,##0.00", "-1.234,50"}, {"0", "#,##0.00", "0,00"}, {"0", "#", ""},
      {"0.25", "#.##", ",25"}, {"0.25", "0.00", "0,25"}, {"12", "000000", "000012"},
      {"1234567", "000000", "1234567"}, {"1234.5678", "#,##0.000", "1.234,568"},
      {"5", "#,##0.", "5,"}, {"999.995", "#,##0.00", "1.000,00"}, {"-0.004", "#,##0.00", "0,00"},
      {"1234567.891", "#,##0.00", "1.234.567,89"}, {"100", "0", "100"}, {"7", "#", "7"},
      // large
      {"922337203685477.5807", "#,##0.00", "922.337.203.685.477,58"},
      {"-922337203685477.5808", "#,##0.0000", "-922.337.203.685.477,5808"},
      {"922337203685477.5807", "0", "922337203685478"},
      // ties round half to even at the mask's decimals
      {"0.125", "0.00", "0,12"}, {"0.135", "0.00", "0,14"}, {"2.5", "0", "2"}, {"3.5", "0", "4"},
      {"-2.5", "#,##0", "-2"}, {"1.0005", "0.000", "1,000"}, {"1.0015", "0.000", "1,002"},
      {"0.5", "#", ""}, {"1.5", "#", "2"},
      // literals, escapes, percent, thousands scaling, sections
      {"1234.5", "\"Bs \"#,##0.00", "Bs 1.234,50"}, {"12", "\\#0", "#12"}, {"12", "0 \"unid.\"", "12 unid."},
      {"0.256", "0.0%", "25,6%"}, {"1234567", "#,##0,", "1.235"}, {"123456", "000-000", "123-456"},
      {"-5", "0;(0)", "(5)"}, {"0", "0.00;(0.00);\"cero\"", "cero"}, {"-5", "0;;\"cero\"", "-5"},
      {"3", "0.00;(0.00);-", "3,00"}, {"0.5", ".00", ",50"}, {"12.5", ".00", "12,50"},
      {"1.5", "0.0000000", "1,5000000"},
      // named and empty masks
      {"1234.5", "", "1234,5"}, {"-0.0001", "", "-0,0001"}, {"1234.5", "Standard", "1.234,50"},
      {"1234.5", "fixed", "1234,50"}, {"0.5", "Percent", "50,00%"}, {"1234.5", "General Number", "1234,5"}};
  for (const auto& c : casos)
    EXPECT_EQ(FormatoValores::formatear(M(c.valor), QString::fromUtf8(c.mascara)), QString::fromUtf8(c.esperado))
        << c.valor << " with " << c.mascara;
}

// What a mask shows of an amount, as an amount: the figure printed, for a
// total that adds what a report prints.
TEST_F(FormatoVE, TheAmountAMaskShows) {
  // mostrado is in the units of the amount, so scaling is undone after rounding. 0.12345 under
  // 0.00% is 12.345, a tie that rounds to 12.34 and comes back as 0.1234. 12345.6 under #,##0,
  // prints 12 and comes back as 12000. The section chosen by the sign sets the decimals: -1.25
  // uses the one with a single decimal and gives -1.2.
  struct Caso {
    const char* valor;
    const char* mascara;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"0.5568", "#,##0.00", "0.56"},      {"-0.5568", "#,##0.00", "-0.56"}, {"0.125", "0.00", "0.12"},
      {"0.135", "0.00", "0.14"},           {"2.5", "0", "2"},                {"1234.5678", "#,##0.000", "1234.568"},
      {"0.12345", "0.00%", "0.1234"},      {"12345.6", "#,##0,", "12000"},   {"-1.25", "#,##0.00;(#,##0.0)", "-1.2"},
      {"3.14159", "", "3.14159"},          {"9.87654", "Standard", "9.88"},
      {"0.0005", "#,##0.0000", "0.0005"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.valor) + " " + c.mascara);
    const Monto m = FormatoValores::Mostrado(M(c.valor), QString::fromLatin1(c.mascara));
    EXPECT_EQ(m.toString(), M(c.mostrado).toString());
    // What it prints is the figure.
    if (*c.mascara) EXPECT_EQ(FormatoValores::formatear(m, QString::fromLatin1(c.mascara)),
                              FormatoValores::formatear(M(c.valor), QString::fromLatin1(c.mascara)));
  }
}

// The two modes may differ just where the discarded part is exactly half. 1.005 gives 1,00 or
// 1,01, but 1.0049 gives 1,00 in both. 999.995 is a tie too, yet both give 1.000,00, since the
// even neighbour is also the one farther from zero.
TEST_F(FormatoVE, AwayFromZeroRoundingOnlyChangesTies) {
  struct Caso { const char* valor; const char* mascara; const char* par; const char* lejos; };
  const Caso casos[] = {{"1.005", "#,##0.00", "1,00", "1,01"},     {"-1.005", "#,##0.00", "-1,00", "-1,01"},
                        {"0.125", "0.00", "0,12", "0,13"},           {"2.5", "0", "2", "3"},
                        {"1.0049", "#,##0.00", "1,00", "1,00"},      {"999.995", "#,##0.00", "1.000,00", "1.000,00"},
                        {"1234.5", "#,##0.00", "1.234,50", "1.234,50"}, {"-0.004", "#,##0.00", "0,00", "0,00"}};
  for (const auto& c : casos) {
    const QString mascara = QString::fromLatin1(c.mascara);
    // The rounding mode comes after the locale, so the locale is passed by hand. Calls that leave
    // both out expect the MitadPar result.
    EXPECT_EQ(FormatoValores::formatear(M(c.valor), mascara, RegionalVelmora::locale(),
                                        FormatoValores::Redondeo::MitadPar),
              QString::fromUtf8(c.par))
        << c.valor;
    EXPECT_EQ(FormatoValores::formatear(M(c.valor), mascara, RegionalVelmora::locale(),
                                        FormatoValores::Redondeo::MitadLejosDeCero),
              QString::fromUtf8(c.lejos))
        << c.valor;
  }
}

TEST_F(FormatoVE, NumberMasksOnIntegersUseTheFullRange) {
  EXPECT_EQ(FormatoValores::formatear(qint64{1234567}, QStringLiteral("#,##0")), QStringLiteral("1.234.567"));
  EXPECT_EQ(FormatoValores::formatear(qint64{-42}, QStringLiteral("000000")), QStringLiteral("-000042"));
  // The magnitude of INT64_MIN is one more than INT64_MAX, so changing its sign in a qint64 would
  // overflow.
  EXPECT_EQ(FormatoValores::formatear(qint64{INT64_MIN}, QStringLiteral("#,##0")),
            QStringLiteral("-9.223.372.036.854.775.808"));
  EXPECT_EQ(FormatoValores::formatear(qint64{INT64_MAX}, QStringLiteral("0.00")),
            QStringLiteral("9223372036854775807,00"));
  // 19 digits and 28 decimals make 47, more than a 128-bit integer holds, so the value cannot
  // simply be multiplied up to the mask's decimals.
  EXPECT_EQ(FormatoValores::formatear(qint64{INT64_MAX}, QStringLiteral("0.0000000000000000000000000000")),
            QStringLiteral("9223372036854775807,0000000000000000000000000000"));
  EXPECT_EQ(FormatoValores::formatear(qint64{0}, QStringLiteral("#")), QString());
  EXPECT_EQ(FormatoValores::formatear(qint64{15}, QString()), QStringLiteral("15"));
}

TEST_F(FormatoVE, SeparatorsFollowTheLocale) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(FormatoValores::formatear(M("1234.56"), QStringLiteral("#,###.##"), us), QStringLiteral("1,234.56"));
  QLocale sinGrupo(QLocale::Spanish, QLocale::Venezuela);
  sinGrupo.setNumberOptions(QLocale::OmitGroupSeparator);
  // The common-functions object reads its separators from this text: 8
  // characters with grouping, 7 without.
  EXPECT_EQ(FormatoValores::formatear(M("1234.56"), QStringLiteral("#,###.##"), sinGrupo), QStringLiteral("1234,56"));
  // With no locale argument the regional setting is read at the time of the call, so this change
  // shows at once.
  RegionalVelmora::establecer(us);
  EXPECT_EQ(FormatoValores::formatear(M("-1234.5"), QStringLiteral("#,##0.00")), QStringLiteral("-1,234.50"));
}

// The type held by the QVariant picks the path. Text is first read as a number with the regional
// separators, so 1.234,5 becomes 1234.5; text that is no number comes back as it was, and an empty
// variant gives an empty text.
TEST_F(FormatoVE, ValuesOfAnyType) {
  EXPECT_EQ(FormatoValores::formatear(QVariant::fromValue(M("1.5")), QStringLiteral("0.00")), QStringLiteral("1,50"));
  EXPECT_EQ(FormatoValores::formatear(QVariant(7), QStringLiteral("000")), QStringLiteral("007"));
  EXPECT_EQ(FormatoValores::formatear(QVariant(0.125), QStringLiteral("0.00")), QStringLiteral("0,12"));
  EXPECT_EQ(FormatoValores::formatear(QVariant(1.23456789), QStringLiteral("0.0000000")), QStringLiteral("1,2345679"));
  EXPECT_EQ(FormatoValores::formatear(QVariant(QStringLiteral("1.234,5")), QStringLiteral("#,##0.00")),
            QStringLiteral("1.234,50"));
  EXPECT_EQ(FormatoValores::formatear(QVariant(QStringLiteral("abc")), QStringLiteral("0.00")), QStringLiteral("abc"));
  EXPECT_EQ(FormatoValores::formatear(QVariant(), QStringLiteral("0.00")), QString());
  EXPECT_EQ(FormatoValores::formatear(QVariant(QDate(2024, 3, 9)), QStringLiteral("dd-mmm-yy")),
            QStringLiteral("09-mar-24"));
}

TEST_F(FormatoVE, DateMasksWithSpanishNames) {
  const QDateTime t(QDate(2024, 1, 5), QTime(14, 7, 3));  // a Friday
  struct Caso { const char* mascara; const char* esperado; };
  // m means minutes after an hour and month elsewhere, so hh:mm prints 14:07 and dd/mm prints
  // 05/01. AM/PM or a/p switches to the 12-hour clock, and its letter case is kept in the output.
  // w counts from Sunday as 1, which makes Friday 6, and y is the day of the year.
  const Caso casos[] = {
      {"dd-mmm-yy Hh:Nn", "05-ene-24 14:07"}, {"dd-mmm-yy", "05-ene-24"}, {"dd/mm/yyyy", "05/01/2024"},
      {"yyyy", "2024"}, {"hh:nn:ss", "14:07:03"}, {"d/m/yy", "5/1/24"}, {"DD-MMM-YYYY", "05-ene-2024"},
      {"dddd d \"de\" mmmm", "viernes 5 de enero"}, {"ddd", "vie"}, {"hh:mm", "14:07"}, {"h:n:s", "14:7:3"},
      {"hh:nn AM/PM", "02:07 PM"}, {"h:nn am/pm", "2:07 pm"}, {"h a/p", "2 p"}, {"ddddd", "05/01/2024"},
      {"dddddd", "viernes, 5 de enero de 2024"}, {"q", "1"}, {"y", "5"}, {"w", "6"}, {"ww", "1"},
      {"ttttt", "14:07:03"}, {"c", "05/01/2024 14:07:03"}, {"\\d\\d: dd", "dd: 05"}, {"mmmm", "enero"}};
  for (const auto& c : casos)
    EXPECT_EQ(FormatoValores::formatear(t, QString::fromUtf8(c.mascara)), QString::fromUtf8(c.esperado)) << c.mascara;

  // At midnight hour 0 prints as 12 AM, and c leaves the time out. 2023 began on a Sunday, so with
  // weeks from Sunday 52 full weeks end on 30 December and the 31st opens week 53; ISO numbering
  // would say 52.
  const QDateTime medianoche(QDate(2023, 12, 31), QTime(0, 0, 0));
  EXPECT_EQ(FormatoValores::formatear(medianoche, QStringLiteral("hh:nn AM/PM")), QStringLiteral("12:00 AM"));
  EXPECT_EQ(FormatoValores::formatear(medianoche, QStringLiteral("c")), QStringLiteral("31/12/2023"));
  EXPECT_EQ(FormatoValores::formatear(medianoche, QStringLiteral("y ww")), QStringLiteral("365 53"));
  EXPECT_EQ(FormatoValores::formatear(QDateTime(), QStringLiteral("dd")), QString());
  EXPECT_EQ(FormatoValores::formatear(QTime(9, 5), QStringLiteral("hh:nn")), QStringLiteral("09:05"));
  EXPECT_EQ(FormatoValores::formatear(QDate(2024, 9, 1), QStringLiteral("dd-mmm-yy Hh:Nn")), QStringLiteral("01-sep-24 00:00"));
}

// Runs without the fixture, so the Spanish names must not depend on a regional setting made by the
// test. The mmm mask and nombreMesAbreviado have to agree.
TEST(FormatoValoresNombres, MonthAndDayNamesComeFromOneTable) {
  const char* cortos[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
  const char* largos[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                          "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(FormatoValores::nombreMesAbreviado(m), QString::fromUtf8(cortos[m - 1]));
    EXPECT_EQ(FormatoValores::nombreMes(m), QString::fromUtf8(largos[m - 1]));
    EXPECT_EQ(FormatoValores::formatear(QDate(2024, m, 1), QStringLiteral("mmm")), QString::fromUtf8(cortos[m - 1]));
  }
  // Days count from Monday as 1, as in QDate::dayOfWeek, so Wednesday is 3. The mask code w counts
  // from Sunday instead.
  EXPECT_EQ(FormatoValores::nombreDia(3), QStringLiteral("miércoles"));
  EXPECT_EQ(FormatoValores::nombreDiaAbreviado(6), QStringLiteral("sáb"));
  EXPECT_TRUE(FormatoValores::nombreMes(0).isEmpty());
  EXPECT_TRUE(FormatoValores::nombreMes(13).isEmpty());
}
