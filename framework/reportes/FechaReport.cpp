/*
 * Brings dates from values and texts to one form, a UTC date-time carrying the original wall-clock
 * reading. Leer sorts a value by its type and sends strings to LeerTexto; accepted dates end in
 * DeFechaHora, which attaches UTC without converting the hour.
 */
#include "reportes/FechaReport.h"

#include <QRegularExpression>

// An invalid time counts as midnight.
QDateTime FechaReport::DeFechaHora(const QDate& fecha, const QTime& hora) {
  return QDateTime(fecha, hora.isValid() ? hora : QTime(0, 0), Qt::UTC);
}

QDateTime FechaReport::DeFechaHora(const QDateTime& valor) {
  if (!valor.isValid()) return {};
  if (valor.timeSpec() == Qt::UTC) return valor;
  // The clock reading is kept and only its label changes: 10:15 local time becomes 10:15 UTC.
  return DeFechaHora(valor.date(), valor.time());
}

std::optional<QDateTime> FechaReport::Leer(const QVariant& valor) {
  if (valor.isNull()) return std::nullopt;
  switch (valor.metaType().id()) {
    case QMetaType::QDateTime: {
      const QDateTime d = valor.toDateTime();
      if (!d.isValid()) return std::nullopt;
      return DeFechaHora(d);
    }
    case QMetaType::QDate: {
      const QDate d = valor.toDate();
      if (!d.isValid()) return std::nullopt;
      return DeFechaHora(d, QTime(0, 0));
    }
    case QMetaType::QString:
      return LeerTexto(valor.toString());
    default:
      return std::nullopt;
  }
}

std::optional<QDateTime> FechaReport::LeerTexto(const QString& texto) {
  static const QRegularExpression almacenada(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3})\\d*)?)?)?$"));
  static const QRegularExpression regional(
      QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  // The limits below fit the accepted forms: "5/3/2020" has 8 characters, and a stored date-time
  // with six decimals has 26.
  const QString t = texto.trimmed();
  // Cheap refusals first: most texts of a grid are no date at all.
  if (t.size() < 8 || t.size() > 26 || !t.front().isDigit()) return std::nullopt;
  int anno = 0, mes = 0, dia = 0;
  QRegularExpressionMatch m = almacenada.match(t);
  if (m.hasMatch()) {
    anno = m.capturedView(1).toInt();
    mes = m.capturedView(2).toInt();
    dia = m.capturedView(3).toInt();
  } else {
    m = regional.match(t);
    if (!m.hasMatch()) return std::nullopt;
    dia = m.capturedView(1).toInt();
    mes = m.capturedView(2).toInt();
    anno = m.capturedView(3).toInt();
  }
  // The patterns check only digits and separators; a date such as 31/02/2020 is refused here.
  const QDate fecha(anno, mes, dia);
  if (!fecha.isValid()) return std::nullopt;
  QTime hora(0, 0);
  if (m.hasCaptured(4)) {
    // The decimals are a fraction, so they are filled with zeros on the right: ".5" becomes "500",
    // which is 500 ms and not 5.
    const int ms = m.hasCaptured(7) ? m.captured(7).leftJustified(3, u'0').toInt() : 0;
    hora = QTime(m.capturedView(4).toInt(), m.capturedView(5).toInt(), m.hasCaptured(6) ? m.capturedView(6).toInt() : 0,
                 ms);
    if (!hora.isValid()) return std::nullopt;
  }
  return DeFechaHora(fecha, hora);
}
