/*
 * Works out report periods and checks typed years from a given day, without reading the clock.
 * Both ends of a Periodo are included.
 */
#include "PeriodosReporte.h"

PeriodosReporte::Periodo PeriodosReporte::Preset(int indice, const QDate& hoy) {
  // dayOfWeek: Monday 1 ... Sunday 7; the week begins on Sunday.
  const QDate domingo = hoy.addDays(-(hoy.dayOfWeek() % 7));
  const QDate primeroMes(hoy.year(), hoy.month(), 1);
  switch (indice) {
    case 1: return {hoy.addDays(-1), hoy.addDays(-1)};
    case 2: return {domingo, hoy};
    // On a Wednesday the 14th, domingo is the 11th, so last week runs from the 4th to the 10th.
    case 3: return {domingo.addDays(-7), domingo.addDays(-1)};
    case 4: return {primeroMes, hoy};
    case 5: return {primeroMes.addMonths(-1), primeroMes.addDays(-1)};
    case 6: return {hoy.addMonths(-3), hoy};
    case 7: return {hoy.addMonths(-6), hoy};
    case 8: return {QDate(hoy.year(), 1, 1), hoy};
    case 9: return {QDate(hoy.year() - 1, 1, 1), QDate(hoy.year() - 1, 12, 31)};
    default: return {hoy, hoy};
  }
}

int PeriodosReporte::AnnoSugerido(int mes, int anno, const QDate& hoy) {
  // With hoy in March 2025, choosing November suggests 2024.
  return mes > hoy.month() ? hoy.year() - 1 : anno;
}

namespace {
// Accepts plain digits only, so a sign is refused.
bool esNumero(const QString& t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}
}  // namespace

QString PeriodosReporte::AnnoValidado(const QString& texto, const QDate& hoy, bool& pitar) {
  const QString t = texto.trimmed();
  pitar = true;
  if (!esNumero(t) || t.toInt() < 2000) return QStringLiteral("2000");
  if (t.toInt() > 3000) return QString::number(hoy.year());
  pitar = false;
  return texto;
}

PeriodosReporte::Periodo PeriodosReporte::Mes(int indiceMes, const QString& texto, const QDate& hoy) {
  int anno = hoy.year();
  const QString t = texto.trimmed();
  if (esNumero(t) && t.size() <= 4 && t.toInt() >= 2000 && t.toInt() <= 3000) anno = t.toInt();
  const int mes = (indiceMes >= 0 && indiceMes < 12) ? indiceMes + 1 : hoy.month();
  const QDate desde(anno, mes, 1);
  // Stepping back from the next month's first day gives the right length: February 2024 ends on
  // the 29th.
  return {desde, desde.addMonths(1).addDays(-1)};
}
