// The edit rules of a range set: templates, the bound and value limits,
// and the chaining that keeps the segments after the one edited
// contiguous with it.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "personal/RangosComision.h"

namespace {

// Exercises the range set in memory, with no database. Each case fills a set with Inicializar and
// edits it, through AsignarHasta or AsignarValor followed by Encadenar where limits are tested.
// This helper writes the bounds of all segments in one line, so a comparison also catches a
// segment that moved when it should not.
QString segmentos(const RangosComision& r, int cuantos = RangosComision::kSegmentos) {
  QStringList s;
  for (int i = 0; i < cuantos; ++i)
    s << QStringLiteral("%1-%2").arg(r.Desde[i].toString(), r.Hasta[i].toString());
  return s.join(u' ');
}

TEST(RangosComision, PlantillasDeMontosDiasYVacia) {
  RangosComision r;
  r.Inicializar(false);
  EXPECT_FALSE(r.Aplica);
  EXPECT_TRUE(r.EsPorcentaje);
  EXPECT_EQ(r.Renglones, 5);
  EXPECT_EQ(segmentos(r), "1-100000 100001-300000 300001-700000 700001-1500000 1500001-10000000");
  r.Inicializar(true);
  EXPECT_FALSE(r.EsPorcentaje);
  EXPECT_EQ(segmentos(r), "1-5 6-15 16-24 25-30 31-365");
  // Only the values: flags and bounds stay.
  r.Aplica = true;
  r.Renglones = 2;
  r.Valor[1] = Monto(7);
  r.Hasta[0] = Monto(9);
  // The second argument clears the values and puts the count back to 5, while Aplica and the
  // edited bound of 9, which the template has as 5, survive.
  r.Inicializar(true, true);
  EXPECT_TRUE(r.Aplica);
  EXPECT_EQ(r.Renglones, 5);
  EXPECT_EQ(r.Valor[1], Monto());
  EXPECT_EQ(r.Hasta[0], Monto(9));
  // The third argument empties the set: no segments, zero bounds and Aplica off.
  r.Inicializar(false, false, true);
  EXPECT_FALSE(r.Aplica);
  EXPECT_EQ(r.Renglones, 0);
  EXPECT_EQ(segmentos(r), "0-0 0-0 0-0 0-0 0-0");
}

TEST(RangosComision, CambiarUnTopeEncadenaLosSegmentosSiguientes) {
  struct Caso {
    const char* nombre;
    bool dias;
    int renglones;
    int segmento;
    int tope;
    bool aceptado;
    const char* resultado;
  };
  // Each following segment starts one above the previous bound and takes the width of the edited
  // one: 1-50000 is followed by 50001-100000. A bound below its own start is refused and becomes
  // start plus one, so 100001-100002 chains into 100003-100004. Retyping 5 changes nothing,
  // although chaining by width would turn 6-15 into 6-10.
  const Caso casos[] = {
      {"first upper bound lowered", false, 5, 0, 50000, true,
       "1-50000 50001-100000 100001-150000 150001-200000 200001-250000"},
      {"upper bound below its lower bound", false, 5, 1, 0, false,
       "1-100000 100001-100002 100003-100004 100005-100006 100007-100008"},
      {"last segment in use moves nothing", false, 3, 2, 900000, true,
       "1-100000 100001-300000 300001-900000 700001-1500000 1500001-10000000"},
      {"segments beyond those in use move too", false, 2, 0, 10, true,
       "1-10 11-20 21-30 31-40 41-50"},
      {"days", true, 5, 2, 20, true, "1-5 6-15 16-20 21-25 26-30"},
      {"the same bound moves nothing", true, 5, 0, 5, true, "1-5 6-15 16-24 25-30 31-365"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    RangosComision r;
    r.Inicializar(c.dias);
    r.Aplica = true;
    r.Renglones = c.renglones;
    EXPECT_EQ(r.AsignarHasta(c.segmento, Monto(c.tope)), c.aceptado);
    // Chaining runs after a refused bound too, because the corrected bound has also moved.
    r.Encadenar(c.segmento);
    EXPECT_EQ(segmentos(r), QString::fromLatin1(c.resultado));
  }
}

TEST(RangosComision, LosValoresPorcentualesQuedanEntreCeroYCien) {
  struct Caso {
    bool porcentaje;
    int tecleado;
    int guardado;
    bool aceptado;
  };
  // A refused percentage is still stored, at the nearest limit: 150 leaves 100 and -5 leaves 0.
  // Amounts have no limits.
  const Caso casos[] = {{true, 150, 100, false}, {true, -5, 0, false}, {true, 100, 100, true},
                        {true, 2, 2, true},      {false, -5, -5, true}, {false, 150000, 150000, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    RangosComision r;
    r.Inicializar(!c.porcentaje);
    r.EsPorcentaje = c.porcentaje;
    const QString antes = segmentos(r);
    EXPECT_EQ(r.AsignarValor(3, Monto(c.tecleado)), c.aceptado);
    EXPECT_EQ(r.Valor[3], Monto(c.guardado));
    // A value on contiguous segments moves no bound.
    r.Encadenar(3);
    EXPECT_EQ(segmentos(r), antes);
  }
}

}  // namespace
