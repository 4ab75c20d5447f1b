// The text printed under a line's item: its variants, then its composite
// options, with a line break in front only when there is something to print.
#include <gtest/gtest.h>

#include "almacen/ResumenVariantes.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"

namespace {

TEST(ResumenVariantes, VariantsThenOptionsWithTheBreakOnlyWhenThereIsText) {
  struct Caso {
    const char* nombre;
    QStringList variantes;
    QStringList opciones;
    bool crlf;
    const char* esperado;
  };
  const Caso casos[] = {
      {"nothing", {}, {}, true, ""},
      {"variants only, no trailing blank", {"SIN SAL", "TERMINO MEDIO"}, {}, false, "SIN SAL, TERMINO MEDIO"},
      {"options only, cut to four characters", {}, {"DOBLE", "PAPAS"}, false, "1DOBL 1PAPA"},
      {"both, with a break", {"SIN SAL"}, {"DOBLE"}, true, "\r\nSIN SAL  1DOBL"},
      {"an empty variant keeps its place", {"", "FRIO"}, {}, false, ", FRIO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsRenglonFactura lineas{std::make_shared<ImpuestoLineasPorClase>()};
    LineaVenta l;
    l.idItem = QStringLiteral("C1");
    for (const QString& v : c.variantes) l.Variante.Agregar(v);
    // A fixed component prints nothing.
    l.Componentes.push_back({QStringLiteral("P0"), Monto(1), {}, {}, {}, QStringLiteral("DEF"), false, {}});
    for (const QString& o : c.opciones)
      l.Componentes.push_back({QStringLiteral("P1"), Monto(1), {}, o, {}, QStringLiteral("DEF"), false, {}});
    bool no = false;
    lineas.AgregarLinea(l, no);
    EXPECT_EQ(ResumenVariantes::Compuesto(lineas, 1, true, c.crlf), QString::fromLatin1(c.esperado));
  }
}

// The one options summary: quantity and text of each chosen component, the
// text cut only when abbreviated; a line with fixed components only says
// nothing, with or without the break.
TEST(ResumenVariantes, OptionsSummaryGivesQuantitiesAndTextsAndFollowsTheShortFlag) {
  clsRenglonFactura lineas{std::make_shared<ImpuestoLineasPorClase>()};
  LineaVenta l;
  l.idItem = QStringLiteral("C1");
  l.Variante.Agregar(QStringLiteral("SIN SAL"));
  l.Componentes.push_back({QStringLiteral("MASA"), Monto(1), {}, {}, {}, QStringLiteral("DEF"), false, {}});
  l.Componentes.push_back({QStringLiteral("PEP"), Monto(2), {}, QStringLiteral("Pepperoni"), {},
                           QStringLiteral("DEF"), false, {}});
  l.Componentes.push_back({QStringLiteral("QUE"), Monto(1), {}, QStringLiteral("Queso"), {}, QStringLiteral("DEF"),
                           false, {}});
  LineaVenta fija = l;
  fija.idItem = QStringLiteral("C2");
  fija.Variante = {};
  fija.Componentes.resize(1);
  bool no = false;
  lineas.AgregarLinea(l, no);
  lineas.AgregarLinea(fija, no);
  EXPECT_EQ(ResumenVariantes::Opciones(lineas.Linea(1), false), " 2 Pepperoni 1 Queso");
  EXPECT_EQ(ResumenVariantes::Opciones(lineas.Linea(1), true), " 2Pepp 1Ques");
  EXPECT_EQ(ResumenVariantes::Compuesto(lineas, 1, true, false), "SIN SAL  2Pepp 1Ques");
  EXPECT_EQ(ResumenVariantes::Compuesto(lineas, 1, false, false), "SIN SAL  2 Pepperoni 1 Queso");
  EXPECT_EQ(ResumenVariantes::Opciones(lineas.Linea(2), false), "");
  EXPECT_EQ(ResumenVariantes::Compuesto(lineas, 2, false, true), "");
}

}  // namespace
