/*
 * Produces the text a grid cell shows. TextoMostrado gives non-date values as they convert to
 * text, and sends dates to FormatearFecha with the item's own format or a default one.
 * FormatearFecha walks the format once, replacing each % code and copying the rest.
 */
#include "reportes/ItemReport.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "formato/FormatoValores.h"
#include "reportes/FechaReport.h"

namespace {
bool esFecha(const QVariant& v) {
  const int t = v.metaType().id();
  return t == QMetaType::QDate || t == QMetaType::QDateTime;
}
}  // namespace

QString ItemReport::FormatearFecha(const QVariant& valor, const QString& formato) {
  // A value that is no date ignores the format and comes back as plain text.
  if (valor.isNull() || !esFecha(valor)) return valor.toString();
  // A plain date is given midnight, so time codes print 00 for it.
  const QDateTime dt = valor.metaType().id() == QMetaType::QDate ? FechaReport::DeFechaHora(valor.toDate(), QTime(0, 0))
                                                                 : valor.toDateTime();
  if (!dt.isValid()) return {};
  const QDate d = dt.date();
  const QTime t = dt.time();
  QString r;
  for (int i = 0; i < formato.size(); ++i) {
    const QChar c = formato.at(i);
    // A lone "%" at the end of the format has no code after it and is copied as it is.
    if (c != u'%' || i + 1 >= formato.size()) {
      r += c;
      continue;
    }
    const QChar f = formato.at(++i);
    switch (f.unicode()) {
      case 'a':
        r += FormatoValores::nombreDiaAbreviado(d.dayOfWeek());
        break;
      case 'A':
        r += FormatoValores::nombreDia(d.dayOfWeek());
        break;
      case 'd':
        r += d.toString(QStringLiteral("dd"));
        break;
      case 'm':
        r += d.toString(QStringLiteral("MM"));
        break;
      case 'b':
        r += FormatoValores::nombreMesAbreviado(d.month());
        break;
      case 'Y':
        r += QString::number(d.year());
        break;
      case 'y':
        r += d.toString(QStringLiteral("yy"));
        break;
      case 'H':
        r += t.toString(QStringLiteral("HH"));
        break;
      case 'M':
        r += t.toString(QStringLiteral("mm"));
        break;
      case 'S':
        r += t.toString(QStringLiteral("ss"));
        break;
      case 'X':
        r += t.toString(QStringLiteral("HH:mm:ss"));
        break;
      case 'x':
        r += d.toString(QStringLiteral("dd/MM/yyyy"));
        break;
      case '%':
        r += u'%';
        break;
      default:
        // An unknown code is kept whole, so "%q" stays "%q" in the text.
        r += c;
        r += f;
        break;
    }
  }
  return r;
}

QString ItemReport::TextoMostrado() const {
  if (valor.isNull()) return {};
  if (esFecha(valor)) {
    if (!formato.isEmpty()) return FormatearFecha(valor, formato);
    const QDateTime dt = valor.metaType().id() == QMetaType::QDate
                             ? FechaReport::DeFechaHora(valor.toDate(), QTime(0, 0))
                             : valor.toDateTime();
    // Midnight is taken to mean that there is no time to show: 5 March 2020 at 00:00 gives
    // "05/03/2020", and at 10:15 it gives "05/03/2020 10:15:00". A format of the item's own is
    // needed to show midnight.
    return FormatearFecha(dt, dt.time() == QTime(0, 0) ? QStringLiteral("%d/%m/%Y") : QStringLiteral("%d/%m/%Y %X"));
  }
  return valor.toString();
}
