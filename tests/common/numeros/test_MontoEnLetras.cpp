// Amounts in Spanish words: groups of three, "un" never "uno", "millón"
// only for one million, "DE" only after whole millions, cents rounded first.
#include <gtest/gtest.h>

#include "numeros/MontoEnLetras.h"

#include <ostream>

// Lets GoogleTest print a QString readably in failures. It sits in the global namespace, where
// QString lives, because the printer is found by argument-dependent lookup; inline allows the same
// definition in several test files.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// A text that cannot be read becomes zero without complaint, so a mistyped row would show up as
// "cero" in the failure.
Monto M(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante)).value_or(Monto()); }
}  // namespace

TEST(MontoEnLetras, CheckWordsByCurrency) {
  // With sinMoneda set, the cents go as well as the currency: 1234.00 yields the words of the
  // whole part and no final dot.
  struct Caso { const char* cifra; const char* moneda; bool sinMoneda; const char* esperado; };
  // Digits are read in pairs of groups. In 1001000000.00 the millions are 1001, hence "UN MIL UN
  // MILLONES", plural; nothing follows them, so "DE" comes before the currency. In 2500000.75 the
  // thousands follow, so there is no "DE". For 0.995 the cents round to 100 and carry, which lifts
  // the amount to one unit and avoids "cero". The sign is not spoken.
  const Caso casos[] = {
      {"1.00", "vef", false, "UN BOLÍVAR CON 00/100."},
      {"1.50", "vef", false, "UN BOLÍVAR CON 50/100."},
      {"21.50", "usd", false, "VEINTIUN DÓLARES CON 50/100."},
      {"100.00", "eur", false, "CIEN EUROS CON 00/100."},
      {"116.05", "mxn", false, "CIENTO DIECISEIS M.N. CON 05/100."},
      {"1000.00", "cop", false, "UN MIL PESOS CON 00/100."},
      {"1000000.00", "vef", false, "UN MILLÓN DE BOLÍVARES CON 00/100."},
      {"2500000.75", "vef", false, "DOS MILLONES QUINIENTOS MIL BOLÍVARES CON 75/100."},
      {"1000000000.00", "vef", false, "UN MIL MILLONES DE BOLÍVARES CON 00/100."},
      {"1001000000.00", "vef", false, "UN MIL UN MILLONES DE BOLÍVARES CON 00/100."},
      {"1234.00", "vef", true, "UN MIL DOSCIENTOS TREINTA Y CUATRO"},
      {"101", "vef", false, "CIENTO UN BOLÍVARES CON 00/100."},
      {"200000000", "dop", false, "DOSCIENTOS MILLONES DE PESOS CON 00/100."},
      {"2000001", "usd", false, "DOS MILLONES UN DÓLARES CON 00/100."},
      {"15.10", "usd", false, "QUINCE DÓLARES CON 10/100."},
      {"10", "usd", false, "DIEZ DÓLARES CON 00/100."},
      {"20", "usd", false, "VEINTE DÓLARES CON 00/100."},
      {"31", "usd", false, "TREINTA Y UN DÓLARES CON 00/100."},
      {"999999999999.99", "usd", true,
       "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL "
       "NOVECIENTOS NOVENTA Y NUEVE"},
      // A code without words leaves its place empty between the blanks.
      {"100", "pab", false, "CIEN  CON 00/100."},
      // The code in upper case has the same words.
      {"2", "VEF", false, "DOS BOLÍVARES CON 00/100."},
      // Cents are rounded before the whole part is read.
      {"1.995", "vef", false, "DOS BOLÍVARES CON 00/100."},
      {"1.994", "vef", false, "UN BOLÍVAR CON 99/100."},
      {"0.995", "vef", false, "UN BOLÍVAR CON 00/100."},
      // Below one unit, and beyond twelve digits.
      {"0.50", "vef", false, "cero"},
      {"0", "usd", true, "cero"},
      {"1000000000000.00", "vef", false, ""},
      {"-21.50", "usd", false, "VEINTIUN DÓLARES CON 50/100."},
  };
  for (const auto& c : casos)
    EXPECT_EQ(MontoEnLetras::Escribir(M(c.cifra), QString::fromLatin1(c.moneda), c.sinMoneda),
              QString::fromUtf8(c.esperado))
        << c.cifra << " " << c.moneda;
  // The largest amount has fifteen whole digits, beyond the twelve that can be spelled, so the
  // answer is an empty text.
  EXPECT_EQ(MontoEnLetras::Escribir(Monto::maximo(), QStringLiteral("vef")), QString());
}

TEST(MontoEnLetras, CurrencyNamesKeepTheirOwnAccents) {
  struct Caso { const char* codigo; const char* singular; const char* plural; };
  // The code matches in either case, and an unknown or empty one gives an empty name. The singular
  // and plural are separate words, so an accent in one says nothing about the other.
  const Caso casos[] = {{"cop", "Peso", "Pesos"},   {"DOP", "Peso", "Pesos"},          {"eur", "Euro", "Euros"},
                        {"usd", "Dolar", "Dólares"}, {"mxn", "M.N.", "M.N."},           {"Vef", "Bolívar", "Bolívares"},
                        {"bs", "", ""},             {"", "", ""}};
  for (const auto& c : casos) {
    // The second argument selects the plural.
    EXPECT_EQ(MontoEnLetras::NombreMoneda(QString::fromLatin1(c.codigo), false), QString::fromUtf8(c.singular));
    EXPECT_EQ(MontoEnLetras::NombreMoneda(QString::fromLatin1(c.codigo), true), QString::fromUtf8(c.plural));
  }
}
