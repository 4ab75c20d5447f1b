/*
 * Converts amounts, dates and whole numbers to and from the plain text of the VMAX fields. Amounts
 * are worked as whole ten-thousandths in a qint64, with no floating point. An amount that does not
 * fit, or a text that does not parse, gives no value instead of a wrong number.
 */
#include "drivers/vmax/CamposVMAX.h"

namespace {
constexpr qint64 kEscala = 10000;  // Monto keeps four decimals

qint64 Potencia10(int n) {
  qint64 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
}  // namespace

std::optional<QString> CamposVMAX::Monto(const ::Monto& valor, int ancho, int decimales, bool redondear) {
  if (decimales < 0 || decimales > ancho) return std::nullopt;
  // Four decimals at most carry information; more are zeros.
  const int usados = std::min(decimales, 4);
  // With 12.3456, ancho 10 and two decimals, v is 123456 and paso is 100: 1234 is kept, or 1235
  // when rounding because 56 * 2 >= 100, which gives "0000001235".
  qint64 v = valor.diezmilesimas();
  // INT64_MIN has no positive counterpart, so negating it below would overflow.
  if (v == INT64_MIN) return std::nullopt;
  if (v < 0) v = -v;
  const qint64 paso = Potencia10(4 - usados);
  qint64 enteroFraccion = v / paso;  // the amount in units of the last digit kept
  if (redondear && (v % paso) * 2 >= paso) ++enteroFraccion;
  const qint64 entero = enteroFraccion / Potencia10(usados);
  const qint64 fraccion = enteroFraccion % Potencia10(usados);
  QString e = QString::number(entero);
  const int anchoEntero = ancho - decimales;
  if (e.size() > anchoEntero) return std::nullopt;
  e = QString(anchoEntero - e.size(), QLatin1Char('0')) + e;
  QString f;
  if (usados > 0) f = QStringLiteral("%1").arg(fraccion, usados, 10, QLatin1Char('0'));
  f += QString(decimales - usados, QLatin1Char('0'));
  return e + f;
}

std::optional<::Monto> CamposVMAX::LeerMonto(const QString& texto, int decimales) {
  QString t = texto.trimmed();
  bool negativo = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negativo = true;
    t.remove(0, 1);
  }
  if (t.isEmpty()) return std::nullopt;
  // isDigit also accepts the digits of other scripts, hence the ASCII bound.
  for (QChar c : t)
    if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
  if (t.size() < decimales + 1) return std::nullopt;
  bool ok = false;
  const qint64 entero = t.left(t.size() - decimales).toLongLong(&ok);
  // The margin of one leaves room for the fraction, so entero * kEscala + fraccion cannot
  // overflow.
  if (!ok || entero > INT64_MAX / kEscala - 1) return std::nullopt;
  QString f = t.right(decimales);
  // Beyond the fourth decimal the amount cannot hold it.
  if (f.size() > 4) f.truncate(4);
  // A fraction of "50" is scaled by 100 to 5000 ten-thousandths.
  const qint64 fraccion = f.isEmpty() ? 0 : f.toLongLong() * Potencia10(4 - static_cast<int>(f.size()));
  qint64 v = entero * kEscala + fraccion;
  if (negativo) v = -v;
  return ::Monto::desdeDiezmilesimas(v);
}

QString CamposVMAX::RellenarCeros(qint64 numero, int ancho) {
  QString t = QString::number(numero);
  if (t.size() < ancho) t = QString(ancho - t.size(), QLatin1Char('0')) + t;
  return t;
}

QString CamposVMAX::FechaCorta(const QDate& fecha) { return fecha.toString(QStringLiteral("ddMMyy")); }

std::optional<qint64> CamposVMAX::Entero(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (!(t.at(i).isDigit() && t.at(i).unicode() < 128) && !(i == 0 && t.at(i) == QLatin1Char('-')))
      return std::nullopt;
  // A lone "-" passes the loop and fails here, as does a number beyond 64 bits.
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}
