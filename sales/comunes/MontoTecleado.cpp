/*
 * Takes a typed amount apart from the end: one final sign is cut off and kept as a flag, then the
 * rest is parsed in the user's locale, so "15 %" gives 15 with EsPorcentaje set.
 */
#include "comunes/MontoTecleado.h"

std::optional<MontoTecleado> MontoTecleado::Leer(const QString& texto, const QLocale& locale, bool permitirPorcentaje,
                                                 bool permitirTotal, bool soloEnteros) {
  QString t = texto.trimmed();
  MontoTecleado r;
  if (t.endsWith(QLatin1Char('%')) || t.endsWith(QLatin1Char('+'))) {
    if (!permitirPorcentaje || soloEnteros) return std::nullopt;
    r.EsPorcentaje = true;
    t.chop(1);
  } else if (t.endsWith(QLatin1Char('t'), Qt::CaseInsensitive)) {
    if (!permitirTotal || soloEnteros) return std::nullopt;
    r.EsTotal = true;
    t.chop(1);
  }
  t = t.trimmed();
  if (t.isEmpty()) return std::nullopt;
  const auto valor = Monto::leer(t, locale);
  if (!valor) return std::nullopt;
  r.Valor = *valor;
  if (soloEnteros && (r.Valor < Monto(0) || r.Valor.diezmilesimas() % Monto::kEscala != 0)) return std::nullopt;
  // Clamping is for percentages alone: 0 becomes 1 and 250 becomes 100, while a plain amount keeps
  // its value.
  if (r.EsPorcentaje) {
    if (r.Valor < Monto(1)) r.Valor = Monto(1);
    if (r.Valor > Monto(100)) r.Valor = Monto(100);
  }
  return r;
}
