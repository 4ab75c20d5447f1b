/*
 * Turns the rows done into a whole, truncated percentage: 1 of 3 gives 33%, a zero total 0%.
 */
#include "importar/ProgresoPosteoMovilnet.h"

QString ProgresoPosteoMovilnet::Sufijo(const QString& descripcion, int hechos, int total) {
  const int pct = total > 0 ? static_cast<int>((static_cast<qint64>(hechos) * 100) / total) : 0;
  return QStringLiteral(" - ") + descripcion + QStringLiteral(" (") + QString::number(pct) + QStringLiteral("%)");
}
