#include "sistema/FiltroDialogo.h"

#include <QRegularExpression>

QStringList FiltroDialogo::aFiltrosQt(const QString& filtro) {
  QStringList resultado;
  const QStringList partes = filtro.split(QLatin1Char('|'));
  static const QRegularExpression patronesAlFinal(QStringLiteral("\\s*\\([^()]*[*?][^()]*\\)\\s*$"));
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QStringList patrones;
    for (QString p : partes.at(i + 1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
      if (!patrones.contains(p)) patrones << p;
    }
    if (patrones.isEmpty()) continue;
    QString descripcion = partes.at(i).trimmed();
    descripcion.remove(patronesAlFinal);
    if (descripcion.isEmpty()) descripcion = patrones.join(QLatin1Char(' '));
    resultado << descripcion + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return resultado;
}
