/*
 * Turns the two dates of a period into a SQL condition, a readable text and a number of days. The
 * functions share no state and can be called in any order. CondicionSQL checks the column name
 * with CampoValido before writing it, and DescriptorPeriodo uses NombreMes when the dates span
 * exactly one month.
 */
#include "CondicionPeriodo.h"

#include <QRegularExpression>

#include "CadenasReportes.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"

namespace {
constexpr int kTextoDesde = 45143;  // "Período desde el:"
constexpr int kTextoHasta = 45144;  // "hasta el"
}  // namespace

bool CondicionPeriodo::CampoValido(const QString& campo) {
  static const QRegularExpression nombre(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
  return nombre.match(campo).hasMatch();
}

QString CondicionPeriodo::CondicionSQL(const clsSQLSyntaxEngine& sintaxis, const QString& campo,
                                       const QDateTime& desde, const QDateTime& hasta, bool conHora) {
  if (!CampoValido(campo)) return {};
  const QDateTime inicio = conHora ? desde : QDateTime(desde.date(), QTime(0, 0));
  // The end is exclusive so that the last day or second counts whole: up to 31 March without hours
  // becomes "<" 1 April 00:00, which keeps a record of 31 March at 18:45.
  const QDateTime fin = conHora ? hasta.addSecs(1) : QDateTime(hasta.date().addDays(1), QTime(0, 0));
  return QStringLiteral("(") + campo + QStringLiteral(">=") + sintaxis.Fecha(inicio, conHora) +
         QStringLiteral(" AND ") + campo + QStringLiteral("<") + sintaxis.Fecha(fin, conHora) + QStringLiteral(") ");
}

QString CondicionPeriodo::NombreMes(int mes) {
  QString n = FormatoValores::nombreMes(mes);
  if (!n.isEmpty()) n[0] = n[0].toUpper();
  return n;
}

QString CondicionPeriodo::DescriptorPeriodo(const QDateTime& desde, const QDateTime& hasta, bool conHora) {
  const QDate d = desde.date();
  const QDate h = hasta.date();
  // The last day comes from going one month on and one day back: 1 February 2024 leads to 1 March,
  // then 29 February, so leap years need no special case.
  const bool mesEntero = d.day() == 1 && d.year() == h.year() && d.month() == h.month() &&
                         h == QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
  if (mesEntero) return NombreMes(d.month()) + u' ' + QString::number(d.year());
  const QString mascara = conHora ? QStringLiteral("dd-mmm-yy Hh:Nn") : QStringLiteral("dd-mmm-yy");
  QString r = CadenasReportes::texto(kTextoDesde) + u' ' + FormatoValores::formatear(desde, mascara) + u' ' +
              CadenasReportes::texto(kTextoHasta) + u' ' + FormatoValores::formatear(hasta, mascara);
  r.remove(u':');
  return r;
}

qint32 CondicionPeriodo::CantidadDias(const QDateTime& desde, const QDateTime& hasta) {
  // Only the dates count and both ends are not included: 1 to 31 March gives 30, the same day 0,
  // and swapped dates the same figure.
  return static_cast<qint32>(qAbs(desde.date().daysTo(hasta.date())));
}
