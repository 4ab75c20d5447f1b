/*
 * Converts line settings between text and struct. Reading is all or nothing: one bad part rejects
 * the whole text, and Texto() writes a form that Leer() accepts, such as "9600,N,8,1".
 */
#include "perifericos/AjustesLineaSerie.h"

#include <QStringList>

std::optional<AjustesLineaSerie> AjustesLineaSerie::Leer(const QString& texto) {
  AjustesLineaSerie a;
  const QString t = texto.trimmed();
  if (t.isEmpty()) return a;
  const QStringList partes = t.split(QLatin1Char(','));
  if (partes.size() != 4) return std::nullopt;
  bool ok = false;
  a.baudios = partes[0].trimmed().toInt(&ok);
  if (!ok || a.baudios <= 0) return std::nullopt;
  const QString p = partes[1].trimmed().toUpper();
  // contains() alone would also accept an empty string or a run such as "NE", so the length is
  // checked first.
  if (p.size() != 1 || !QStringLiteral("NEOMS").contains(p)) return std::nullopt;
  a.paridad = p[0].toLatin1();
  a.bitsDatos = partes[2].trimmed().toInt(&ok);
  if (!ok || a.bitsDatos < 5 || a.bitsDatos > 8) return std::nullopt;
  a.bitsParada = partes[3].trimmed().toInt(&ok);
  if (!ok || (a.bitsParada != 1 && a.bitsParada != 2)) return std::nullopt;
  return a;
}

QString AjustesLineaSerie::Texto() const {
  return QStringLiteral("%1,%2,%3,%4").arg(baudios).arg(QLatin1Char(paridad)).arg(bitsDatos).arg(bitsParada);
}
