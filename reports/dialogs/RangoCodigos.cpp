/*
 * Compares trimmed codes without case and puts the two ends of a range in order.
 */
#include "RangoCodigos.h"

#include <utility>

int RangoCodigos::Comparar(const QString& a, const QString& b) {
  return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive);
}

bool RangoCodigos::Ordenar(QString& desde, QString& hasta) {
  if (desde.trimmed().isEmpty() || hasta.trimmed().isEmpty()) return false;
  // Equal codes stay put: "a1" and " A1 " compare as 0.
  if (Comparar(desde, hasta) <= 0) return false;
  std::swap(desde, hasta);
  return true;
}
