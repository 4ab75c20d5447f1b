#pragma once
// What the composing benchmarks share: the dialect of a run's argument
// (0 SQLite, else MariaDB), the default company's scope and one month.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>

#include "clsSQLSyntaxEngine.h"
#include "engine/AlcanceCompania.h"

namespace composicion_banco {

inline enumSintaxisSQL Dialecto(const benchmark::State& state) {
  return state.range(0) == 0 ? esSQL_SQLite : esSQL_MySQL;
}

inline AlcanceCompania Alcance() {
  AlcanceCompania a;
  a.CompaniaCodigo = QStringLiteral("DEF");
  a.CompaniaSede = QStringLiteral("DEF");
  a.CompaniaInventario = QStringLiteral("DEF");
  return a;
}

inline const QDateTime kDesde(QDate(2026, 3, 1), QTime(0, 0));
inline const QDateTime kHasta(QDate(2026, 3, 31), QTime(0, 0));

}  // namespace composicion_banco
