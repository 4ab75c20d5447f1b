#include "registro/ValorVB.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

#include "entorno/RegionalVelmora.h"
#include "registro/ValorAusente.h"
#include "texto/Win1252.h"

namespace {
// Fifteen significant digits, as the earlier programs wrote doubles; the
// exponent, when there is one, in capitals with at least two digits.
QString textoDeDoble(double d) {
  if (d == 0) return QStringLiteral("0");
  QString s = QString::number(d, 'g', 15);
  s.replace(QLatin1Char('e'), QLatin1Char('E'));
  const QChar sep = RegionalVelmora::separadorDecimal();
  if (sep != QLatin1Char('.')) s.replace(QLatin1Char('.'), sep);
  return s;
}

std::optional<double> numeroDeTexto(const QString& original) {
  const QString t = original.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (t.size() > 2 && t.at(0) == QLatin1Char('&')) {
    const QChar base = t.at(1).toUpper();
    bool ok = false;
    qint64 n = 0;
    if (base == QLatin1Char('H')) n = t.mid(2).toLongLong(&ok, 16);
    else if (base == QLatin1Char('O')) n = t.mid(2).toLongLong(&ok, 8);
    if (!ok) return std::nullopt;
    return static_cast<double>(n);
  }
  bool ok = false;
  const double d = RegionalVelmora::locale().toDouble(t, &ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}
}  // namespace

std::optional<QString> ValorVB::aTexto(const QVariant& v) {
  if (!v.isValid()) return QString();
  if (ValorAusente::es(v)) return std::nullopt;
  switch (v.metaType().id()) {
    case QMetaType::Nullptr: return std::nullopt;
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return textoDeDoble(v.toDouble());
    case QMetaType::QString: return v.toString();
    case QMetaType::QByteArray: return Win1252::aTexto(v.toByteArray());
    case QMetaType::QDate: return RegionalVelmora::locale().toString(v.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
      return RegionalVelmora::locale().toString(v.toDateTime(), QLocale::ShortFormat);
    default: break;
  }
  if (v.canConvert<QString>()) return v.toString();
  return std::nullopt;
}

std::optional<double> ValorVB::aNumero(const QVariant& v) {
  if (!v.isValid()) return 0.0;
  switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = v.toDouble();
      if (!std::isfinite(d)) return std::nullopt;
      return d;
    }
    case QMetaType::QString: return numeroDeTexto(v.toString());
    default: return std::nullopt;
  }
}

double ValorVB::redondearPar(double d) {
  const double abajo = std::floor(d);
  const double resto = d - abajo;
  if (resto < 0.5) return abajo;
  if (resto > 0.5) return abajo + 1;
  return std::fmod(abajo, 2.0) == 0 ? abajo : abajo + 1;
}

std::optional<qint32> ValorVB::aEntero32(const QVariant& v) {
  const auto d = aNumero(v);
  if (!d) return std::nullopt;
  const double r = redondearPar(*d);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<qint32>(r);
}
