// What a cheque prints besides its payee: the amount in words and in
// figures from one amount rounded to cents, the words split over the two
// lines of the paper, the asterisks after them, and the place and date.
#include <gtest/gtest.h>

#include <QDate>

#include "designs/TextosCheque.h"
#include "numeros/Monto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
QString U(const char* t) { return QString::fromUtf8(t); }

TEST(TextosCheque, ElMontoEnLetrasYEnCifras) {
  struct Caso {
    const char* monto;
    const char* letras;
    const char* cifras;
  };
  const Caso casos[] = {
      {"0", "CERO EXACTOS", "**0,00**"},
      {"1", "UN EXACTO", "**1,00**"},
      {"2", "DOS EXACTOS", "**2,00**"},
      {"21", "VEINTIUN EXACTOS", "**21,00**"},
      {"100", "CIEN EXACTOS", "**100,00**"},
      {"101", "CIENTO UN EXACTOS", "**101,00**"},
      {"1000", "UN MIL EXACTOS", "**1.000,00**"},
      {"1000000", "UN MILLÓN EXACTOS", "**1.000.000,00**"},
      {"2500000.75", "DOS MILLONES QUINIENTOS MIL CON SETENTA Y CINCO CENTIMOS", "**2.500.000,75**"},
      {"1250.50", "UN MIL DOSCIENTOS CINCUENTA CON CINCUENTA CENTIMOS", "**1.250,50**"},
      {"0.01", "CERO CON UN CENTIMO", "**0,01**"},
      {"1.01", "UN CON UN CENTIMO", "**1,01**"},
      {"0.5", "CERO CON CINCUENTA CENTIMOS", "**0,50**"},
      // A negative amount is written by its magnitude.
      {"-1250.50", "UN MIL DOSCIENTOS CINCUENTA CON CINCUENTA CENTIMOS", "**1.250,50**"},
      {"-1", "UN EXACTO", "**1,00**"},
      // Rounded to cents once, half to even, before either is written: the
      // words never tell a cent less than the figures.
      {"0.995", "UN EXACTO", "**1,00**"},
      {"0.985", "CERO CON NOVENTA Y OCHO CENTIMOS", "**0,98**"},
      {"99.999", "CIEN EXACTOS", "**100,00**"},
      {"1.015", "UN CON DOS CENTIMOS", "**1,02**"},
      {"1.005", "UN EXACTO", "**1,00**"},
      {"1250.5051", "UN MIL DOSCIENTOS CINCUENTA CON CINCUENTA Y UN CENTIMOS", "**1.250,51**"},
      {"0.004", "CERO EXACTOS", "**0,00**"},
      {"999999999999.99", "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y "
                          "NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON NOVENTA Y NUEVE CENTIMOS",
       "**999.999.999.999,99**"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.monto);
    EXPECT_EQ(TextosCheque::EnLetras(M(c.monto)), U(c.letras));
    EXPECT_EQ(TextosCheque::EnNumeros(M(c.monto)), U(c.cifras));
  }
  // More than twelve digits has no words.
  EXPECT_TRUE(TextosCheque::EnLetras(M("1000000000000")).isEmpty());
  // The one amount whose magnitude does not fit gives zero, not a wrapped one.
  EXPECT_EQ(TextosCheque::MontoCheque(Monto::minimo()), Monto());
  EXPECT_EQ(TextosCheque::MontoCheque(M("-12.345")), M("12.34"));
}

TEST(TextosCheque, LugarYFecha) {
  const QString nueve(9, QLatin1Char(' '));
  struct Caso {
    const char* ciudad;
    QDate fecha;
    QString esperado;
  };
  const Caso casos[] = {
      {"CARACAS", QDate(2024, 3, 5), U("CARACAS 5 DE MARZO") + nueve + U("2024")},
      {"MARACAIBO", QDate(2025, 12, 31), U("MARACAIBO 31 DE DICIEMBRE") + nueve + U("2025")},
      {"  VALENCIA ", QDate(2026, 1, 1), U("VALENCIA 1 DE ENERO") + nueve + U("2026")},
      {"CARACAS", QDate(), U("CARACAS")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ciudad);
    EXPECT_EQ(TextosCheque::LugarYFecha(U(c.ciudad), c.fecha), c.esperado);
  }
}

TEST(TextosCheque, LasLetrasSePartenEnDosLineasSegunElAncho) {
  // A hundred twips a character.
  const auto medir = [](const QString& t) { return 100.0 * t.size(); };
  struct Caso {
    const char* texto;
    double ancho;
    const char* primera;
    const char* segunda;
  };
  const Caso casos[] = {
      {"UN EXACTO", 1000, "UN EXACTO", ""},            // fits: the second line stays empty
      {"ABCDE FGHI", 1000, "ABCDE FGHI", ""},          // exactly as wide as the field
      {"UN MIL EXACTOS", 1000, "UN MIL", "EXACTOS"},
      {"UNO DOS TRES CUATRO", 800, "UNO DOS", "TRES CUATRO"},
      {"SUPERCALIFRAGILISTICO", 1000, "SUPERCALIFRAGILISTICO", ""},  // one word wider than the field
      {"ABCDEFGHIJKL MN", 1000, "ABCDEFGHIJKL", "MN"},
      {"", 1000, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const TextosCheque::Lineas l = TextosCheque::Partir(U(c.texto), c.ancho, medir);
    EXPECT_EQ(l.primera, U(c.primera));
    EXPECT_EQ(l.segunda, U(c.segunda));
  }
}

TEST(TextosCheque, CadaLineaLlevaAsteriscosDetras) {
  EXPECT_EQ(TextosCheque::ConAsteriscos(U("UN EXACTO")), U("UN EXACTO ") + QString(300, QLatin1Char('*')));
  EXPECT_EQ(TextosCheque::ConAsteriscos(QString()), U(" ") + QString(300, QLatin1Char('*')));
}

}  // namespace
