// Sheet rows into the counts a load adds: which unit each column goes to,
// and the rows that refuse the whole sheet instead of losing a count.
#include <gtest/gtest.h>

#include <QMap>

#include "ajustes/PaseHojaConteo.h"

namespace {

// Gives an optional, as the count columns are, so a number and an absent count are written and
// compared the same way.
std::optional<Monto> m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)); }

struct CasoEmpaque {
  QStringList unidades;
  const char* principal;
  const char* esperado;  // nullptr: none
};

class UnidadEmpaque : public ::testing::TestWithParam<CasoEmpaque> {};

TEST_P(UnidadEmpaque, LaPrimeraPorCodigoQueNoEsDefNiLaPrincipal) {
  const CasoEmpaque& c = GetParam();
  const auto u = PaseHojaConteo::UnidadEmpaque(c.unidades, QString::fromLatin1(c.principal));
  if (!c.esperado) {
    // The unit found, if there is one, is printed to show which was wrongly chosen.
    EXPECT_FALSE(u.has_value()) << u.value_or(QString()).toStdString();
  } else {
    // Stops the test here when there is no unit, since the next line dereferences the optional.
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(*u, QString::fromLatin1(c.esperado));
  }
}

// In the fourth case the codes sort as BULTO, CAJA, DEF, PAQ; BULTO is the main unit and drops
// out, so CAJA is taken although PAQ comes earlier in the list. In the fifth, a sort that ignores
// case would put "def" before DOC, so it has to be passed over in lower case too. A list with
// nothing left after both exclusions, or an empty one, gives no unit.
INSTANTIATE_TEST_SUITE_P(
    Tabla, UnidadEmpaque,
    ::testing::Values(CasoEmpaque{{"DEF"}, "DEF", nullptr}, CasoEmpaque{{"UND", "DEF"}, "UND", nullptr},
                      CasoEmpaque{{"DEF", "CAJA"}, "DEF", "CAJA"},
                      // Not the order the rows come in, and never the main one.
                      CasoEmpaque{{"DEF", "PAQ", "CAJA", "BULTO"}, "BULTO", "CAJA"},
                      CasoEmpaque{{"UND", "DOC", "def"}, "UND", "DOC"},
                      CasoEmpaque{{"und", "KG"}, "UND", "KG"}, CasoEmpaque{{}, "UND", nullptr}));

// Convertir gets the units of an item through a function, so these tests answer from a map in
// memory.
class Convertir : public ::testing::Test {
 protected:
  // The code is trimmed and put in upper case to match the keys of items_, so "tuerca" and
  // "TUERCA" find the same item. An unknown code gives nullopt, which must refuse the sheet. The
  // function returned reads this fixture and must not outlive it.
  PaseHojaConteo::Buscar buscar() const {
    return [this](const QString& codigo) -> std::optional<PaseHojaConteo::UnidadesItem> {
      const auto it = items_.constFind(codigo.trimmed().toUpper());
      if (it == items_.constEnd()) return std::nullopt;
      return *it;
    };
  }
  // The keys must be upper case or the lookup misses them. The value carries the code as stored,
  // "Tuerca", which is the one the counts must hold. 00123 has CAJA for packages; Tuerca has only
  // DEF besides its main unit, so it has no package unit.
  QMap<QString, PaseHojaConteo::UnidadesItem> items_{
      {QStringLiteral("00123"), {QStringLiteral("00123"), QStringLiteral("DEF"), {QStringLiteral("DEF"), QStringLiteral("CAJA")}}},
      {QStringLiteral("TUERCA"), {QStringLiteral("Tuerca"), QStringLiteral("UND"), {QStringLiteral("UND"), QStringLiteral("DEF")}}},
  };
};

TEST_F(Convertir, CadaColumnaASuUnidad) {
  // Each row is its number in the sheet, the code, the count in the main unit and the count in
  // packages.
  const QVector<RenglonHojaConteo> hoja{{5, QStringLiteral("00123"), m("5"), m("2")},
                                        {6, QStringLiteral("tuerca"), m("-2"), std::nullopt},
                                        {7, QStringLiteral("00123"), std::nullopt, m("0.5")},
                                        {8, QStringLiteral("TUERCA"), std::nullopt, std::nullopt},
                                        {9, QStringLiteral("00123"), m("2.5"), std::nullopt}};
  const auto r = PaseHojaConteo::Convertir(hoja, QStringLiteral("PASILLO"), QStringLiteral("PRINCIPAL"), QString(), buscar());
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  struct Esperado {
    int fila;
    const char* item;
    const char* unidad;
    std::optional<Monto> cant;
  };
  // Row 5 counts in both columns and gives two entries, CAJA 2 and DEF 5. Row 8 counts nothing and
  // gives none, without being an error. Rows 5 and 9 both count 00123 in DEF and stay apart as 5
  // and 2.5: nothing is summed at this step.
  const std::vector<Esperado> esperado{{5, "00123", "CAJA", m("2")},  {5, "00123", "DEF", m("5")},
                                       {6, "Tuerca", "UND", m("-2")}, {7, "00123", "CAJA", m("0.5")},
                                       {9, "00123", "DEF", m("2.5")}};
  ASSERT_EQ(r.conteos.size(), esperado.size());
  // filas runs parallel to conteos and keeps the sheet row each count came from, so row 5 appears
  // twice.
  ASSERT_EQ(r.filas.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.filas[i], esperado[i].fila);
    EXPECT_EQ(r.conteos[i].Clave.Item, QString::fromLatin1(esperado[i].item));
    EXPECT_EQ(r.conteos[i].Clave.Unidad, QString::fromLatin1(esperado[i].unidad));
    EXPECT_EQ(r.conteos[i].Cant, *esperado[i].cant);
    EXPECT_EQ(r.conteos[i].Clave.Area, QStringLiteral("PASILLO"));
    EXPECT_EQ(r.conteos[i].Clave.Deposito, QStringLiteral("PRINCIPAL"));
    // No lot was passed, and an empty one becomes DEF.
    EXPECT_EQ(r.conteos[i].Clave.Capa, QStringLiteral("DEF"));
  }
  // With a lot given, that text goes into the key in place of DEF.
  const auto conLote = PaseHojaConteo::Convertir({hoja[1]}, QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("L-7"), buscar());
  ASSERT_EQ(conLote.conteos.size(), 1u);
  EXPECT_EQ(conLote.conteos[0].Clave.Capa, QStringLiteral("L-7"));
}

TEST_F(Convertir, UnaFilaQueNoSePuedeTomarRechazaLaHojaYSeNombra) {
  struct Caso {
    const char* nombre;
    RenglonHojaConteo malo;
  };
  const std::vector<Caso> casos{
      {"código que no está", {9, QStringLiteral("NOESTA"), m("1"), std::nullopt}},
      // Only DEF, the main unit: the package count would be lost.
      {"empaques sin unidad de empaque", {9, QStringLiteral("TUERCA"), m("1"), m("3")}},
  };
  for (const Caso& c : casos) {
    // The good row comes first, so a count has already been possible when row 9 is refused; the
    // empty conteos below shows that it is not handed over.
    const QVector<RenglonHojaConteo> hoja{{5, QStringLiteral("00123"), m("5"), std::nullopt}, c.malo};
    const auto r = PaseHojaConteo::Convertir(hoja, QStringLiteral("A"), QStringLiteral("P"), QString(), buscar());
    EXPECT_FALSE(r.ok) << c.nombre;
    // The number is the row's own in the sheet, 9, not its position in the list, which is 1.
    EXPECT_EQ(r.filaError, 9) << c.nombre;
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("No se pudo procesar la siguiente fila: 9 en el archivo suministrado.")))
        << c.nombre;
    EXPECT_TRUE(r.conteos.empty()) << c.nombre;
  }
}

}  // namespace
