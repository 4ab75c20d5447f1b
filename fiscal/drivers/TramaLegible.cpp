/*
 * Turns a frame's bytes into readable text, looking up the protocol's names first so a named
 * control byte never falls through to hex.
 */
#include "drivers/TramaLegible.h"

#include <algorithm>

QString TramaLegible::Texto(const QByteArray& bytes, Nombres controles, const std::function<QString(char)>& caracter) {
  QString t;
  t.reserve(bytes.size() + 8);
  for (char c : bytes) {
    const auto nombre = std::find_if(controles.begin(), controles.end(), [c](const auto& n) { return n.first == c; });
    if (nombre != controles.end()) {
      t += QLatin1Char('<') + QLatin1String(nombre->second) + QLatin1Char('>');
      continue;
    }
    // Unsigned, because where char is signed a byte such as 0x80 would be negative and pass as
    // below 0x20.
    const auto b = static_cast<quint8>(c);
    if (b < 0x20 || (!caracter && b > 0x7E))
      t += QStringLiteral("<%1>").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    else if (caracter)
      t += caracter(c);
    else
      t += QLatin1Char(c);
  }
  return t;
}
