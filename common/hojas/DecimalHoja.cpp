/*
 * Reads and writes decimal text digit by digit, never through a double. The value is digitos times
 * ten to the power exponente, and Leer leaves one form for each value, which TextoPlano relies on
 * when it places the point.
 */
#include "hojas/DecimalHoja.h"

namespace {
// ASCII digits only: QChar::isDigit would also accept those of other scripts, which do not fit the
// cast to char.
bool digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
}  // namespace

std::optional<DecimalHoja> DecimalHoja::Leer(QStringView t) {
  DecimalHoja d;
  qsizetype i = 0;
  const qsizetype n = t.size();
  if (i < n && (t[i] == u'+' || t[i] == u'-')) d.negativo = t[i++] == u'-';
  bool hayDigito = false;
  qint64 decimales = 0;
  for (; i < n && digito(t[i]); ++i) {
    hayDigito = true;
    if (!(d.digitos.isEmpty() && t[i] == u'0')) d.digitos += static_cast<char>(t[i].unicode());
  }
  if (i < n && t[i] == u'.') {
    for (++i; i < n && digito(t[i]); ++i) {
      hayDigito = true;
      ++decimales;
      if (!(d.digitos.isEmpty() && t[i] == u'0')) d.digitos += static_cast<char>(t[i].unicode());
    }
  }
  if (!hayDigito) return std::nullopt;
  qint64 exp = 0;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    bool negativoExp = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) negativoExp = t[i++] == u'-';
    bool hayExp = false;
    for (; i < n && digito(t[i]); ++i) {
      hayExp = true;
      // Stops growing after seven digits, so a long exponent cannot overflow; the remaining digits
      // are still consumed.
      if (exp < 1000000) exp = exp * 10 + (t[i].unicode() - u'0');
    }
    if (!hayExp) return std::nullopt;
    if (negativoExp) exp = -exp;
  }
  if (i != n) return std::nullopt;
  // Digits counted after the point that were leading zeros still scale.
  d.exponente = exp - decimales;
  // Trailing zeros move into the exponent.
  while (!d.digitos.isEmpty() && d.digitos.endsWith('0')) {
    // "-12.50" arrives here as 1250 with exponent -2 and leaves as 125 with exponent -1.
    d.digitos.chop(1);
    ++d.exponente;
  }
  if (d.digitos.isEmpty()) {
    d.negativo = false;
    d.exponente = 0;
  }
  return d;
}

QString DecimalHoja::TextoPlano() const {
  if (digitos.isEmpty()) return QStringLiteral("0");
  QString r = negativo ? QStringLiteral("-") : QString();
  const QString d = QString::fromLatin1(digitos);
  if (exponente >= 0) return r + d + QString(static_cast<qsizetype>(exponente), u'0');
  // Digits left of the point: 125 with exponent -1 gives 2, so "12.5"; 25 with exponent -3 gives
  // -1, so "0.025".
  const qint64 quedan = d.size() + exponente;
  if (quedan > 0) return r + d.left(quedan) + u'.' + d.mid(quedan);
  return r + QStringLiteral("0.") + QString(static_cast<qsizetype>(-quedan), u'0') + d;
}
