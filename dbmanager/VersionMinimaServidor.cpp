/*
 * Decides whether an engine's version text reaches the minimum set for MariaDB or SQLite, and
 * words that minimum for display.
 */
#include "VersionMinimaServidor.h"

#include <QRegularExpression>

bool VersionMinimaServidor::Suficiente(const QString& version, bool servidor) {
  static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\.(\\d+)"));
  const QRegularExpressionMatch m = re.match(version);
  if (!m.hasMatch()) return false;
  const int mayor = m.captured(1).toInt();
  const int menor = m.captured(2).toInt();
  const int minMayor = servidor ? kMariaDBMayor : kSQLiteMayor;
  const int minMenor = servidor ? kMariaDBMenor : kSQLiteMenor;
  // Compared as numbers, not text: against 10.5, "10.11.6" passes because 11 >= 5, and 11.0 passes
  // on its major number alone.
  return mayor > minMayor || (mayor == minMayor && menor >= minMenor);
}

QString VersionMinimaServidor::Nombre(bool servidor) {
  return servidor ? QStringLiteral("MariaDB %1.%2").arg(kMariaDBMayor).arg(kMariaDBMenor)
                  : QStringLiteral("SQLite %1.%2").arg(kSQLiteMayor).arg(kSQLiteMenor);
}
