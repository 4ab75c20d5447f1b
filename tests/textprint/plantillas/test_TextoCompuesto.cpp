#include "EmulacionDePrueba.h"
#include "plantillas/TextoCompuesto.h"

#include <gtest/gtest.h>

namespace {

// "ab" + data "c<br>d" + "<br>e" + data "<br" + ">f<br>"
TextoCompuesto muestra() {
  TextoCompuesto t;
  t.Agregar("ab");
  t.AgregarDato("c<br>d");
  t.Agregar("<br>e");
  t.AgregarDato("<br");
  t.Agregar(">f<br>");
  return t;
}

TEST(TextoCompuesto, LasMarcasSeBuscanFueraDeLosDatos) {
  const TextoCompuesto t = muestra();
  ASSERT_EQ(t.Bytes(), "abc<br>d<br>e<br>f<br>");
  struct Caso {
    qsizetype desde;
    qsizetype esperado;
  };
  // The mark inside the first value, and the one that a value begins and the
  // template ends, are not marks.
  const Caso casos[] = {{0, 8}, {8, 8}, {9, 18}, {18, 18}, {19, -1}};
  for (const Caso& c : casos) EXPECT_EQ(t.BuscarMarca("<br>", c.desde), c.esperado) << c.desde;
  EXPECT_TRUE(t.TerminaConMarca("<br>"));
  TextoCompuesto d;
  d.AgregarDato("x<br>");
  EXPECT_FALSE(d.TerminaConMarca("<br>"));
}

TEST(TextoCompuesto, UnaParteConservaSusDatos) {
  const TextoCompuesto t = muestra();
  TextoCompuesto parte;
  parte.Agregar(t, 3, 14);
  EXPECT_EQ(parte.Bytes(), "<br>d<br>e<");
  ASSERT_EQ(parte.Datos().size(), 2);
  EXPECT_EQ(parte.Datos()[0].inicio, 0);
  EXPECT_EQ(parte.Datos()[0].fin, 5);
  EXPECT_EQ(parte.Datos()[1].inicio, 10);
  EXPECT_EQ(parte.Datos()[1].fin, 11);
  EXPECT_EQ(parte.BuscarMarca("<br>"), 5);
}

TEST(TextoCompuesto, TextoVisible) {
  const SecuenciasEmulacion e = EmulacionDePrueba();
  TextoCompuesto t;
  t.Agregar("\x1B\x45  \x1B\x46");
  EXPECT_FALSE(t.TieneTextoVisible(0, t.Tamano(), e));
  t.AgregarDato("   ");
  EXPECT_FALSE(t.TieneTextoVisible(0, t.Tamano(), e));
  // A value that happens to hold the bytes of a sequence is still text.
  t.AgregarDato("E");
  EXPECT_TRUE(t.TieneTextoVisible(0, t.Tamano(), e));
  EXPECT_FALSE(t.TieneTextoVisible(0, 6, e));
}

}  // namespace
