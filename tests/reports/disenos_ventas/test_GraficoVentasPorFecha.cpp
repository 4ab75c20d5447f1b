// The day-totals chart of the sales listing: how long the period is picks
// days, months or years; each point is the whole date's, never a bare day
// or month number shared by two months or two years.
#include <gtest/gtest.h>

#include "designs/GraficoVentasPorFecha.h"
#include "numeros/Monto.h"

namespace {

using G = GraficoVentasPorFecha::Granularidad;

// An empty or malformed ISO text gives a null QDate; the "" case of the period test uses this for
// a missing end.
QDate D(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }
// The result is dereferenced without a check, so the text must be one that reads as an amount,
// with a point for decimals, as in "10.10".
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The span counts both ends. March 1 to March 31 is 31 days and still drawn by day, April 1 makes
// it 32 and moves to months; 730 days stay in months and 731 move to years. A null or reversed end
// falls back to days instead of failing.
TEST(GraficoVentasPorFecha, ElLapsoDelPeriodoEligeDiasMesesOAnios) {
  struct Caso {
    const char *desde, *hasta;
    G g;
  } casos[] = {
      {"2026-03-05", "2026-03-05", G::Dia},  // one day
      {"2026-03-01", "2026-03-31", G::Dia},  // 31 days
      {"2026-03-01", "2026-04-01", G::Mes},  // 32 days
      {"2026-02-01", "2026-03-03", G::Dia},  // 31 days over two months
      {"2025-01-01", "2026-12-31", G::Mes},  // 730 days
      {"2025-01-01", "2027-01-01", G::Anio},  // 731 days
      {"2020-01-01", "2026-12-31", G::Anio},
      {"2026-03-31", "2026-03-01", G::Dia},  // ends the wrong way round
      {"", "2026-03-01", G::Dia},
  };
  for (const auto& c : casos)
    EXPECT_EQ(GraficoVentasPorFecha::DesdeLapso(D(c.desde), D(c.hasta)), c.g) << c.desde << " .. " << c.hasta;
}

// The day label has no year and no leading zeros ("lun 1/3"), the month label adds the year, and
// the year label is the bare number. Accented names such as "mié" are why the expected text is
// read as UTF-8.
TEST(GraficoVentasPorFecha, EtiquetasEnEspanol) {
  struct Caso {
    const char* fecha;
    G g;
    const char* etiqueta;
  } casos[] = {
      {"2027-03-01", G::Dia, "lun 1/3"},   {"2026-03-08", G::Dia, "dom 8/3"},
      {"2026-12-31", G::Dia, "jue 31/12"}, {"2026-03-04", G::Dia, "mié 4/3"},
      {"2026-03-07", G::Dia, "sáb 7/3"}, {"2026-01-15", G::Mes, "ene 2026"},
      {"2026-09-30", G::Mes, "sep 2026"},  {"2026-06-30", G::Anio, "2026"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(GraficoVentasPorFecha::Etiqueta(D(c.fecha), c.g), QString::fromUtf8(c.etiqueta)) << c.fecha;
}

TEST(GraficoVentasPorFecha, LosPuntosSumanPorFechaCompleta) {
  // The expected points are listed in date order, which is compared position by position.
  struct Esperado {
    const char* etiqueta;
    const char* valor;
  };
  struct Caso {
    const char* nombre;
    G g;
    QList<GraficoVentasPorFecha::Fila> filas;
    std::vector<Esperado> puntos;
  } casos[] = {
      {"the 5th of two months are two days",
       G::Dia,
       {{D("2026-02-05"), M("10")}, {D("2026-03-05"), M("20")}},
       {{"jue 5/2", "10"}, {"jue 5/3", "20"}}},
      {"two rows of one day add up",
       G::Dia,
       {{D("2026-03-05"), M("10.10")}, {D("2026-03-05"), M("0.15")}, {D("2026-03-06"), M("1")}},
       {{"jue 5/3", "10.25"}, {"vie 6/3", "1"}}},
      {"March of two years are two months",
       G::Mes,
       {{D("2025-03-10"), M("1")}, {D("2025-03-20"), M("2")}, {D("2026-03-01"), M("4")}},
       {{"mar 2025", "3"}, {"mar 2026", "4"}}},
      {"years keep their order whatever the rows' order",
       G::Anio,
       {{D("2026-01-01"), M("5")}, {D("2024-07-01"), M("1")}, {D("2026-12-31"), M("2.5")}},
       {{"2024", "1"}, {"2026", "7.5"}}},
      {"a row without a date has no place",
       G::Dia,
       {{QDate(), M("99")}, {D("2026-03-05"), M("3")}},
       {{"jue 5/3", "3"}}},
      {"a negative day (returns) stays negative", G::Dia, {{D("2026-03-05"), M("-4.50")}}, {{"jue 5/3", "-4.5"}}},
      {"no rows, no points", G::Mes, {}, {}},
  };
  for (const auto& c : casos) {
    const QList<PuntoGrafico> p = GraficoVentasPorFecha::Puntos(c.filas, c.g);
    // This must stop the test on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(p.size(), static_cast<qsizetype>(c.puntos.size())) << c.nombre;
    for (size_t i = 0; i < c.puntos.size(); ++i) {
      EXPECT_EQ(p[static_cast<qsizetype>(i)].etiqueta, QString::fromUtf8(c.puntos[i].etiqueta)) << c.nombre;
      // Amounts are compared as Monto and not as text, so a row of "-4.50" matches an expected
      // "-4.5".
      EXPECT_EQ(p[static_cast<qsizetype>(i)].valor, M(c.puntos[i].valor)) << c.nombre;
    }
  }
}

}  // namespace
