/*
 * Trims the typed text and parses it by the given locale, returning either a quantity or the
 * reason for refusal, so the caller must test cantidad first.
 */
#include "ajustes/CantidadChequeo.h"

CantidadChequeo::Lectura CantidadChequeo::Leer(const QString& texto, const QLocale& locale) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {Monto(0), {}};
  const std::optional<Monto> m = Monto::leer(t, locale);
  if (!m) return {std::nullopt, QStringLiteral("La cantidad contada \"") + t + QStringLiteral("\" no es un número válido")};
  if (m->esNegativo()) return {std::nullopt, QStringLiteral("La cantidad contada no puede ser negativa")};
  return {m, {}};
}
