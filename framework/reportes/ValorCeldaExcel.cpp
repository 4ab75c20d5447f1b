/*
 * Decides the type of a spreadsheet cell from a grid item. An item marked as text keeps its shown
 * text; otherwise the type of the value decides, and values of other types go through their text,
 * tried as a number first, then as a date, and kept as text if neither fits. The order matters,
 * since a text that reads as a number is never tried as a date.
 */
#include "reportes/ValorCeldaExcel.h"

#include <QRegularExpression>

#include "reportes/FechaReport.h"
#include "reportes/ItemReport.h"

namespace {
// Takes "12", "12." and ".5", but no exponent and no thousands separator.
const QRegularExpression& reInvariante() {
  static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
  return re;
}

// Looks at the whole part without its sign: "-007" gives "007" and is true, while "0.5" gives "0",
// a single digit, and is false.
bool pierdeCerosALaIzquierda(const QString& n) {
  QStringView s(n);
  if (s.startsWith(u'-') || s.startsWith(u'+')) s = s.mid(1);
  const qsizetype punto = s.indexOf(u'.');
  const QStringView entera = punto < 0 ? s : s.left(punto);
  return entera.size() > 1 && entera.startsWith(u'0');
}

ValorCeldaExcel celdaFecha(const QDateTime& d, bool conHora) {
  ValorCeldaExcel v;
  v.tipo = conHora ? ValorCeldaExcel::Tipo::FechaHora : ValorCeldaExcel::Tipo::Fecha;
  v.fecha = d;
  return v;
}

ValorCeldaExcel celdaTexto(const QString& t) {
  ValorCeldaExcel v;
  v.tipo = ValorCeldaExcel::Tipo::Texto;
  v.texto = t;
  return v;
}

ValorCeldaExcel celdaNumero(double n) {
  ValorCeldaExcel v;
  v.tipo = ValorCeldaExcel::Tipo::Numero;
  v.numero = n;
  return v;
}

bool formatoConHora(const QString& formato) {
  return formato.contains(QStringLiteral("%X")) || formato.contains(QStringLiteral("%H"));
}
}  // namespace

QString ValorCeldaExcel::TextoNumericoNormalizado(const QString& t, const AjustesCampos& ajustes) {
  const QString s = t.trimmed();
  if (s.isEmpty()) return {};
  if (!ajustes.sSepDecimal.isEmpty()) {
    // The regional form: groups of three after the first, then the decimals.
    // Built once for the separators in use, not once a cell.
    thread_local QString decimal, millar;
    thread_local QRegularExpression regional;
    // Both separators are compared, so a change of settings rebuilds the pattern on the next call
    // in each thread.
    if (!regional.isValid() || regional.pattern().isEmpty() || decimal != ajustes.sSepDecimal ||
        millar != ajustes.sSepMillar) {
      decimal = ajustes.sSepDecimal;
      millar = ajustes.sSepMillar;
      const QString mil = QRegularExpression::escape(millar);
      // "(?!)" never matches, so without a thousands separator only the plain run of digits is
      // left.
      regional.setPattern(QStringLiteral("^[+-]?(\\d+|\\d{1,3}(") + (mil.isEmpty() ? QStringLiteral("(?!)") : mil) +
                          QStringLiteral("\\d{3})+)(") + QRegularExpression::escape(decimal) +
                          QStringLiteral("\\d+)?$"));
    }
    if (regional.match(s).hasMatch()) {
      QString n = s;
      // Must come before the decimal is replaced: "1.234,56" becomes "1234,56" and then "1234.56".
      // In the other order the new point would be removed as a thousands separator.
      if (!millar.isEmpty()) n.remove(millar);
      n.replace(decimal, QStringLiteral("."));
      return n;
    }
  }
  if (reInvariante().match(s).hasMatch()) return s;
  return {};
}

ValorCeldaExcel ValorCeldaExcel::Clasificar(const ItemReport& item, const AjustesCampos& ajustes) {
  if (item.comoTexto) {
    const QString t = item.TextoMostrado();
    return t.isEmpty() ? ValorCeldaExcel() : celdaTexto(t);
  }
  return Clasificar(item.valor, item.formato, ajustes);
}

ValorCeldaExcel ValorCeldaExcel::Clasificar(const QVariant& valor, const QString& formato,
                                            const AjustesCampos& ajustes) {
  if (valor.isNull()) return {};
  switch (valor.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
      const auto d = FechaReport::Leer(valor);
      if (!d) return {};
      // A QDate never carries a time. For a QDateTime the format decides, and without one any time
      // other than midnight counts.
      const bool conHora = valor.metaType().id() == QMetaType::QDateTime &&
                           (formato.isEmpty() ? d->time() != QTime(0, 0) : formatoConHora(formato));
      return celdaFecha(*d, conHora);
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return celdaNumero(valor.toDouble());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: {
      // Beyond 2^53 a double no longer holds every digit.
      constexpr qint64 kExacto = qint64(1) << 53;
      const qint64 n = valor.toLongLong();
      // The unsigned type is tested unsigned, because its largest values turn negative as qint64
      // and could pass the signed range.
      if (valor.metaType().id() == QMetaType::ULongLong ? valor.toULongLong() <= quint64(kExacto)
                                                        : (n <= kExacto && n >= -kExacto))
        return celdaNumero(static_cast<double>(n));
      return celdaTexto(valor.toString());
    }
    default:
      break;
  }
  const QString t = valor.toString();
  if (t.isEmpty()) return {};
  const QString n = TextoNumericoNormalizado(t, ajustes);
  if (!n.isEmpty()) {
    // The length is that of the plain form, sign and point included: "1.234.567" counts as 7 and
    // is a number, "1.234.567,89" counts as 10 and stays text.
    if (n.size() <= kLargoMaximoNumero && !pierdeCerosALaIzquierda(n)) return celdaNumero(n.toDouble());
    // The text goes out as it arrived, not in its plain form.
    return celdaTexto(t);
  }
  if (const auto d = FechaReport::LeerTexto(t)) return celdaFecha(*d, d->time() != QTime(0, 0));
  return celdaTexto(t);
}
