// Content units and the re-expression of a content as a fraction of the
// declared one, and the quantity an area in millimetres makes.
#include <gtest/gtest.h>

#include "medidas/CantidadArea.h"
#include "medidas/Medidas.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The match is exact, capitals included: "ml" is millilitres, but "ML" and "litro" fall back to
// the plain unit, as does an empty text. An unknown text is therefore not reported as an error.
TEST(Medidas, CodigosDeLasUnidades) {
  const QList<QPair<const char*, int>> casos = {
      {"und", Medidas::Unidad}, {"l", Medidas::Litro},       {"oz", Medidas::Onza},  {"ml", Medidas::Mililitro},
      {"kg", Medidas::Kilo},    {"lb", Medidas::Libra},      {"g", Medidas::Gramo},  {"mg", Medidas::Miligramo},
      {"ML", Medidas::Unidad},  {"litro", Medidas::Unidad}, {"", Medidas::Unidad},
  };
  for (const auto& [texto, codigo] : casos) EXPECT_EQ(Medidas::CodigoMedida(QString::fromLatin1(texto)), codigo) << texto;
  // The order of the list is part of what is checked.
  EXPECT_EQ(Medidas::Textos(), (QStringList{"und", "ml", "l", "oz", "mg", "g", "kg", "lb"}));
}

TEST(Medidas, FactorDeReexpresion) {
  struct Caso {
    const char *declarada, *declarado, *nueva, *nuevo;
    const char* factor;  // "0" for none
    const char* etiqueta;
  };
  // The factor is the new content divided by the declared one, both in the same unit and kept to
  // four decimals. So 750 ml of 1 l is 0.75, and half a kilo against one pound is 1.1023, which
  // shows that it may exceed 1.
  const QList<Caso> casos = {
      {"l", "1", "ml", "750", "0.75", "750ml"},
      {"kg", "2", "g", "500", "0.25", "500g"},
      {"lb", "1", "kg", "0.5", "1.1023", "0.5kg"},
      {"l", "1", "oz", "12", "0.3549", "12oz"},
      {"ml", "355", "oz", "12", "0.9997", "12oz"},
      {"und", "12", "und", "6", "0.5", "6und"},
      {"l", "1", "ml", "50", "0.05", "50ml"},
      // No factor between them: the label stays empty.
      {"kg", "1", "mg", "1000", "0", ""},
      {"l", "1", "kg", "1", "0", ""},
      {"und", "1", "ml", "1", "0", ""},
      // A text not in the table is a plain count, whatever it looks like.
      {"ML", "1", "ml", "500", "0", ""},
      {"ML", "2", "und", "1", "0.5", "1und"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.declarada) + " " + k.declarado + " -> " + k.nueva + " " + k.nuevo);
    // Starts with a text so that an emptied label can be told from an untouched one: with no
    // factor between the units it is cleared, but with no declared amount it stays.
    QString etiqueta = QStringLiteral("antes");
    EXPECT_EQ(Medidas::FactorReexpresion(QString::fromLatin1(k.declarada), m(k.declarado),
                                         QString::fromLatin1(k.nueva), m(k.nuevo), etiqueta),
              m(k.factor));
    EXPECT_EQ(etiqueta, QString::fromLatin1(k.etiqueta));
  }
  // No declared amount: no factor, and the label is left alone.
  QString etiqueta = QStringLiteral("antes");
  EXPECT_EQ(Medidas::FactorReexpresion(QStringLiteral("l"), Monto(), QStringLiteral("ml"), m("5"), etiqueta), Monto());
  EXPECT_EQ(etiqueta, "antes");
  // Every pair and its reverse agree.
  for (int a = 0; a < Medidas::kNumeroCodigos; ++a)
    for (int b = 0; b < Medidas::kNumeroCodigos; ++b)
      if (Medidas::Factor(a, b) != 0) EXPECT_DOUBLE_EQ(Medidas::Factor(a, b) * Medidas::Factor(b, a), 1.0);
}

TEST(CantidadArea, LargosYArea) {
  using R = CantidadArea::Resultado;
  struct Caso {
    const char *ancho, *alto;
    R resultado;
    qint32 a, h;
    const char* area;
  };
  // Millimetres multiply into square metres: 2500 x 1200 is 3,000,000 mm², or 3. The area keeps
  // four decimals, so 1 x 1, which is 0.000001, becomes zero. Spaces and leading zeros are
  // accepted, a negative length counts as 0, and 99999999999 is refused because it does not fit in
  // 32 bits.
  const QList<Caso> casos = {
      {"1000", "1000", R::Calculada, 1000, 1000, "1"},
      {"2500", "1200", R::Calculada, 2500, 1200, "3"},
      {"10", "10", R::Calculada, 10, 10, "0.0001"},
      {"15", "10", R::Calculada, 15, 10, "0.0002"},  // 0.00015 to even
      {"5", "10", R::AreaCero, 5, 10, "0"},          // 0.00005 to even
      {"1", "1", R::AreaCero, 1, 1, "0"},
      {"0", "500", R::AreaCero, 0, 500, "0"},
      {" 0012 ", "1000", R::Calculada, 12, 1000, "0.012"},
      {"-20", "1000", R::AreaCero, 0, 1000, "0"},
      {"", "1000", R::NoEsNumero, 7, 7, "7"},
      {"1000", "abc", R::NoEsNumero, 7, 7, "7"},
      {"99999999999", "1", R::NoEsNumero, 7, 7, "7"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.ancho) + " x " + k.alto);
    // The sevens are marks: when a text is not a number all three must come back unchanged,
    // whichever of the two lengths was wrong.
    qint32 a = 7, h = 7;
    Monto area = m("7");
    EXPECT_EQ(CantidadArea::Calcular(QString::fromLatin1(k.ancho), QString::fromLatin1(k.alto), a, h, area),
              k.resultado);
    EXPECT_EQ(a, k.a);
    EXPECT_EQ(h, k.h);
    EXPECT_EQ(area, m(k.area));
  }
  // Width goes to X1 and height to Y2, in millimetres and not as an area; Z3 stays at zero.
  const DatosModoCantidad d = CantidadArea::InfoModo(2500, 1200);
  EXPECT_EQ(d.UtilizaBalanzaVenta, 4);
  EXPECT_EQ(d.ModoCantX1, m("2500"));
  EXPECT_EQ(d.ModoCantY2, m("1200"));
  EXPECT_EQ(d.ModoCantZ3, Monto());
}

}  // namespace
