/*
 * Turns typed text into a 32-bit number in two steps, first checking its shape and then its size.
 */
#include "numeracion/TextoNumeroCorrelativo.h"

#include <QRegularExpression>
#include <limits>

std::optional<qint32> TextoNumeroCorrelativo::Leer(const QString& texto) {
  // The two separators may mix: "1.234,567" passes and gives 1234567.
  static const QRegularExpression kForma(QStringLiteral("^(\\d+|\\d{1,3}([.,]\\d{3})+)$"));
  const QString t = texto.trimmed();
  if (!kForma.match(t).hasMatch()) return std::nullopt;
  QString digitos = t;
  digitos.remove(QLatin1Char('.')).remove(QLatin1Char(','));
  bool ok = false;
  // Read wider than the result, so 2147483648 is still a number here and is refused by the
  // comparison; a text too long even for 64 bits clears ok.
  const qulonglong n = digitos.toULongLong(&ok);
  if (!ok || n > static_cast<qulonglong>(std::numeric_limits<qint32>::max())) return std::nullopt;
  return static_cast<qint32>(n);
}

QString TextoNumeroCorrelativo::MensajeFueraDeRango() {
  return QStringLiteral("Debe introducir un número entero entre 0 y ") +
         QString::number(std::numeric_limits<qint32>::max());
}
