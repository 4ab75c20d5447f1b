#include <gtest/gtest.h>

#include <QDate>

#include "dialogs/PeriodosReporte.h"

namespace {

QDate f(int a, int m, int d) { return QDate(a, m, d); }

struct CasoPreset {
  QDate hoy;
  int indice;
  QDate desde;
  QDate hasta;
};

// The ten presets on several days: a Wednesday in mid-March of a common
// year, a Sunday, the 31st of May, the 1st of January and a leap-year
// Saturday at the end of the month.
TEST(PresetsPeriodo, CadaPresetSegunElDia) {
  const CasoPreset casos[] = {
      // Wednesday 15 March 2023.
      {f(2023, 3, 15), 0, f(2023, 3, 15), f(2023, 3, 15)},
      {f(2023, 3, 15), 1, f(2023, 3, 14), f(2023, 3, 14)},
      {f(2023, 3, 15), 2, f(2023, 3, 12), f(2023, 3, 15)},
      {f(2023, 3, 15), 3, f(2023, 3, 5), f(2023, 3, 11)},
      {f(2023, 3, 15), 4, f(2023, 3, 1), f(2023, 3, 15)},
      {f(2023, 3, 15), 5, f(2023, 2, 1), f(2023, 2, 28)},
      {f(2023, 3, 15), 6, f(2022, 12, 15), f(2023, 3, 15)},
      {f(2023, 3, 15), 7, f(2022, 9, 15), f(2023, 3, 15)},
      {f(2023, 3, 15), 8, f(2023, 1, 1), f(2023, 3, 15)},
      {f(2023, 3, 15), 9, f(2022, 1, 1), f(2022, 12, 31)},
      // Sunday 10 March 2024: this week starts today, last week is the
      // previous Sunday to yesterday.
      {f(2024, 3, 10), 2, f(2024, 3, 10), f(2024, 3, 10)},
      {f(2024, 3, 10), 3, f(2024, 3, 3), f(2024, 3, 9)},
      {f(2024, 3, 10), 5, f(2024, 2, 1), f(2024, 2, 29)},
      // 31 May: months back fall on the last day of a shorter month.
      {f(2023, 5, 31), 6, f(2023, 2, 28), f(2023, 5, 31)},
      {f(2024, 5, 31), 6, f(2024, 2, 29), f(2024, 5, 31)},
      {f(2023, 5, 31), 7, f(2022, 11, 30), f(2023, 5, 31)},
      // 1 January: yesterday, last month and last week cross the year.
      {f(2025, 1, 1), 1, f(2024, 12, 31), f(2024, 12, 31)},
      {f(2025, 1, 1), 2, f(2024, 12, 29), f(2025, 1, 1)},
      {f(2025, 1, 1), 3, f(2024, 12, 22), f(2024, 12, 28)},
      {f(2025, 1, 1), 4, f(2025, 1, 1), f(2025, 1, 1)},
      {f(2025, 1, 1), 5, f(2024, 12, 1), f(2024, 12, 31)},
      {f(2025, 1, 1), 8, f(2025, 1, 1), f(2025, 1, 1)},
      {f(2025, 1, 1), 9, f(2024, 1, 1), f(2024, 12, 31)},
      // Saturday 29 February 2020.
      {f(2020, 2, 29), 2, f(2020, 2, 23), f(2020, 2, 29)},
      {f(2020, 2, 29), 3, f(2020, 2, 16), f(2020, 2, 22)},
      {f(2020, 2, 29), 6, f(2019, 11, 29), f(2020, 2, 29)},
      {f(2020, 2, 29), 9, f(2019, 1, 1), f(2019, 12, 31)},
  };
  for (const CasoPreset& c : casos) {
    const auto p = PeriodosReporte::Preset(c.indice, c.hoy);
    EXPECT_EQ(p.desde, c.desde) << c.hoy.toString(Qt::ISODate).toStdString() << " preset " << c.indice;
    EXPECT_EQ(p.hasta, c.hasta) << c.hoy.toString(Qt::ISODate).toStdString() << " preset " << c.indice;
  }
}

TEST(PresetsPeriodo, UnIndiceFueraDeLaListaEsHoy) {
  const QDate hoy = f(2023, 3, 15);
  for (int i : {-1, 10, 99}) EXPECT_EQ(PeriodosReporte::Preset(i, hoy), (PeriodosReporte::Periodo{hoy, hoy})) << i;
}

TEST(MesPeriodo, AnnoSugeridoAlElegirUnMes) {
  const QDate marzo = f(2026, 3, 10);
  struct Caso {
    int mes, anno, esperado;
  } casos[] = {
      {11, 2026, 2025},  // after March: last year
      {4, 2026, 2025},
      {12, 2030, 2025},
      {3, 2026, 2026},  // the current month leaves the year
      {2, 2025, 2025},  // an earlier month keeps last year once chosen
      {1, 2026, 2026},
  };
  for (const Caso& c : casos) EXPECT_EQ(PeriodosReporte::AnnoSugerido(c.mes, c.anno, marzo), c.esperado) << c.mes;
}

TEST(MesPeriodo, AnnoDeLaCajaAlSalir) {
  const QDate hoy = f(2026, 3, 10);
  struct Caso {
    const char* texto;
    const char* queda;
    bool pita;
  } casos[] = {
      {"1999", "2000", true}, {"", "2000", true},      {"20a", "2000", true},  {"0", "2000", true},
      {"2000", "2000", false}, {"2999", "2999", false}, {"3000", "3000", false}, {"3001", "2026", true},
      {"3500", "2026", true},  {"2024", "2024", false},
  };
  for (const Caso& c : casos) {
    bool pita = !c.pita;
    EXPECT_EQ(PeriodosReporte::AnnoValidado(QString::fromLatin1(c.texto), hoy, pita), QString::fromLatin1(c.queda))
        << c.texto;
    EXPECT_EQ(pita, c.pita) << c.texto;
  }
}

TEST(MesPeriodo, MesAceptado) {
  const QDate hoy = f(2026, 3, 10);
  struct Caso {
    int indice;
    const char* anno;
    QDate desde, hasta;
  } casos[] = {
      {2, "2026", f(2026, 3, 1), f(2026, 3, 31)},
      {10, "2025", f(2025, 11, 1), f(2025, 11, 30)},
      {1, "2024", f(2024, 2, 1), f(2024, 2, 29)},   // leap year
      {1, "2100", f(2100, 2, 1), f(2100, 2, 28)},   // not a leap year
      {11, "2999", f(2999, 12, 1), f(2999, 12, 31)},
      {0, "3500", f(2026, 1, 1), f(2026, 1, 31)},   // out of range: this year
      {0, "1999", f(2026, 1, 1), f(2026, 1, 31)},
      {0, "x", f(2026, 1, 1), f(2026, 1, 31)},
      {-1, "2025", f(2025, 3, 1), f(2025, 3, 31)},  // nothing selected: this month
      {12, "2025", f(2025, 3, 1), f(2025, 3, 31)},
  };
  for (const Caso& c : casos) {
    const auto p = PeriodosReporte::Mes(c.indice, QString::fromLatin1(c.anno), hoy);
    EXPECT_EQ(p.desde, c.desde) << c.indice << " " << c.anno;
    EXPECT_EQ(p.hasta, c.hasta) << c.indice << " " << c.anno;
  }
}

}  // namespace
