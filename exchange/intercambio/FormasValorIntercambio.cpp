#include "intercambio/FormasValorIntercambio.h"

#include <QTime>

#include <cmath>

#include "clsRecordset.h"

namespace {

QString conComa(QString s) {
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

// Digits only, at least one.
bool soloCifras(QStringView t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// A stored decimal text ("1234.5000", "-3", "0.25") made the request's
// form without going through a binary fraction: the trailing zeros of the
// decimals go, and the comma takes the point. Empty when it is no such text.
QString decimalDeTexto(const QString& texto) {
  QString t = texto.trimmed();
  const bool negativo = t.startsWith(QLatin1Char('-'));
  if (negativo || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
  const qsizetype punto = t.indexOf(QLatin1Char('.'));
  QString entero = punto < 0 ? t : t.left(punto);
  QString decimales = punto < 0 ? QString() : t.mid(punto + 1);
  if (!soloCifras(entero) || (punto >= 0 && !decimales.isEmpty() && !soloCifras(decimales))) return {};
  while (entero.size() > 1 && entero.front() == QLatin1Char('0')) entero.remove(0, 1);
  while (decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
  QString r = entero;
  if (!decimales.isEmpty()) r += QLatin1Char(',') + decimales;
  if (negativo && r != QLatin1String("0")) r.prepend(QLatin1Char('-'));
  return r;
}

QString numeroDeVariante(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return FormasValorIntercambio::Numero(v.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      const QString d = decimalDeTexto(v.toString());
      return d.isEmpty() ? v.toString() : d;
    }
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
      break;
  }
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  if (ok) return QString::number(n);
  return v.toString();
}

}  // namespace

QString FormasValorIntercambio::Numero(const Monto& m) { return conComa(m.toString()); }

QString FormasValorIntercambio::Numero(double d) {
  if (!std::isfinite(d)) return QString::number(d);
  return conComa(QString::number(d, 'g', QLocale::FloatingPointShortest));
}

QString FormasValorIntercambio::FechaHora(const QDateTime& f) {
  const QDate d = f.date();
  const QTime h = f.time();
  return QString::number(d.year()) + QLatin1Char('-') + QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) +
         QLatin1Char('-') + QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) + QLatin1Char('T') +
         QStringLiteral("%1").arg(h.hour(), 2, 10, QLatin1Char('0')) + QLatin1Char(':') +
         QStringLiteral("%1").arg(h.minute(), 2, 10, QLatin1Char('0')) + QLatin1Char(':') +
         QStringLiteral("%1").arg(h.second(), 2, 10, QLatin1Char('0'));
}

QString FormasValorIntercambio::FechaEncabezado(const QDate& f) {
  return QStringLiteral("%1%2%3")
      .arg(f.year(), 4, 10, QLatin1Char('0'))
      .arg(f.month(), 2, 10, QLatin1Char('0'))
      .arg(f.day(), 2, 10, QLatin1Char('0'));
}

QString FormasValorIntercambio::TextoCampo(const QVariant& valor, int tipo) {
  if (valor.isNull() || !valor.isValid()) return {};
  switch (tipo) {
    case 7:    // date
    case 133:  // database date
    case 134:  // database time
    case clsRecordset::adDBTimeStamp: {
      if (valor.metaType().id() == QMetaType::QTime)
        return FechaHora(QDateTime(QDate(1899, 12, 30), valor.toTime()));
      const QDateTime f = clsRecordset::FechaHoraSinZonaDe(valor);
      if (f.isValid()) return FechaHora(f);
      if (valor.metaType().id() == QMetaType::QString) {
        const QTime h = QTime::fromString(valor.toString(), QStringLiteral("HH:mm:ss"));
        if (h.isValid()) return FechaHora(QDateTime(QDate(1899, 12, 30), h));
      }
      return valor.toString();
    }
    case clsRecordset::adBoolean:
      return clsRecordset::LogicoDe(valor) ? QStringLiteral("1") : QStringLiteral("0");
    case clsRecordset::adCurrency:
      // A money column kept as a binary fraction (SQLite's REAL) is read
      // back to its four decimals.
      if (valor.metaType().id() == QMetaType::Double)
        if (const auto m = Monto::desdeVariant(valor)) return Numero(*m);
      return numeroDeVariante(valor);
    case clsRecordset::adNumeric:
    case clsRecordset::adDouble:
    case clsRecordset::adSmallInt:
    case clsRecordset::adInteger:
    case clsRecordset::adBigInt:
      return numeroDeVariante(valor);
    default:
      break;
  }
  // Texts as they are; a number the engine gave a text column its own way
  // still takes the request's form.
  switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return numeroDeVariante(valor);
    default:
      return valor.toString();
  }
}

std::optional<qint64> FormasValorIntercambio::LeerEntero(const QString& texto) {
  const QString t = texto.trimmed();
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

std::optional<Monto> FormasValorIntercambio::LeerDecimal(const QString& texto) {
  const QString t = texto.trimmed();
  // Only the answer's own form: digits, one point, an optional sign. A
  // comma is no decimal separator here, and never a grouping one.
  if (t.contains(QLatin1Char(',')) || t.isEmpty()) return std::nullopt;
  return Monto::leerInvariante(t);
}

std::optional<QDate> FormasValorIntercambio::LeerFecha(const QString& texto) {
  if (texto.size() != 19 || texto.at(10) != QLatin1Char('T')) return std::nullopt;
  const QDateTime f = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  if (!f.isValid()) return std::nullopt;
  return f.date();
}
