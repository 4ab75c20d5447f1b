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
      {"options only", {}, {"DOBLE", "PAPAS"}, false, "DOBLE, PAPAS"},
      {"both, with a break", {"SIN SAL"}, {"DOBLE"}, true, "\r\nSIN SAL DOBLE"},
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

TEST(ResumenVariantes, TheInstalledOptionsSummaryIsAskedWithTheShortFlag) {
  clsRenglonFactura lineas{std::make_shared<ImpuestoLineasPorClase>()};
  LineaVenta l;
  l.idItem = QStringLiteral("C1");
  l.Variante.Agregar(QStringLiteral("SIN SAL"));
  bool no = false;
  lineas.AgregarLinea(l, no);
  const auto opciones = [](const clsRenglonFactura&, qint32 id, bool abreviado) {
    return QStringLiteral("%1:%2").arg(id).arg(abreviado ? QStringLiteral("corto") : QStringLiteral("largo"));
  };
  EXPECT_EQ(ResumenVariantes::Compuesto(lineas, 1, true, false, opciones), "SIN SAL 1:corto");
  EXPECT_EQ(ResumenVariantes::Compuesto(lineas, 1, false, false, opciones), "SIN SAL 1:largo");
}

}  // namespace
