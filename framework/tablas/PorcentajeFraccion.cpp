#include "tablas/PorcentajeFraccion.h"

#include <QString>
#include <QVariant>

QString PorcentajeFraccion::FraccionDePorcentaje(const Monto& porcentaje) {
  // Ten-thousandths of a percent are millionths of the fraction.
  qint64 d = porcentaje.diezmilesimas();
  const bool negativo = d < 0;
  quint64 u = negativo ? static_cast<quint64>(-(d + 1)) + 1 : static_cast<quint64>(d);
  QString entero = QString::number(u / 1000000ULL);
  QString dec = QStringLiteral("%1").arg(u % 1000000ULL, 6, 10, QLatin1Char('0'));
  while (dec.endsWith(QLatin1Char('0'))) dec.chop(1);
  QString r = entero;
  if (!dec.isEmpty()) r += QLatin1Char('.') + dec;
  if (negativo && r != QLatin1String("0")) r.prepend(QLatin1Char('-'));
  return r;
}

Monto PorcentajeFraccion::PorcentajeDeFraccion(const QVariant& fraccion) {
  QString t = fraccion.toString().trimmed();
  if (t.isEmpty()) return Monto();
  // Shift the decimal point two places right in the text, so that no
  // binary fraction ever rounds the stored rate.
  bool negativo = t.startsWith(QLatin1Char('-'));
  if (negativo || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
  const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  if (e >= 0) {
    // Exponent forms come only from a double; its shortest text is exact enough.
    bool ok = false;
    const double d = fraccion.toDouble(&ok);
    if (!ok) return Monto();
    return Monto::leerInvariante(QString::number(d * 100.0, 'f', 4)).value_or(Monto());
  }
  QString ent = t, dec;
  const qsizetype p = t.indexOf(QLatin1Char('.'));
  if (p >= 0) {
    ent = t.left(p);
    dec = t.mid(p + 1);
  }
  while (dec.size() < 2) dec += QLatin1Char('0');
  ent += dec.left(2);
  dec = dec.mid(2);
  QString texto = (negativo ? QStringLiteral("-") : QString()) + (ent.isEmpty() ? QStringLiteral("0") : ent);
  if (!dec.isEmpty()) texto += QLatin1Char('.') + dec;
  const auto exacto = Monto::leerInvariante(texto);
  if (exacto) return *exacto;
  // More than four decimals: round through the first five.
  if (dec.size() > 4) {
    const QString corto = texto.left(texto.indexOf(QLatin1Char('.')) + 5);
    const auto m = Monto::leerInvariante(corto);
    if (m) return *m;
  }
  return Monto();
}
