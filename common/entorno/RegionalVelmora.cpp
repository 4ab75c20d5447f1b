/*
 * Holds one locale for the whole process behind a mutex, built from the default on first use.
 * Readers work on a copy, so a later change does not alter a locale already obtained.
 */
#include "entorno/RegionalVelmora.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QLocale predeterminado() {
  const QByteArray v = qgetenv("VELMORA_LOCALE");
  if (!v.isEmpty()) return QLocale(QString::fromLatin1(v));
  return QLocale(QLocale::Spanish, QLocale::Venezuela);
}

QMutex& candado() {
  static QMutex m;
  return m;
}

QLocale& actual() {
  static QLocale l = predeterminado();
  return l;
}
}  // namespace

QLocale RegionalVelmora::locale() {
  QMutexLocker g(&candado());
  return actual();
}

void RegionalVelmora::establecer(const QLocale& l) {
  QMutexLocker g(&candado());
  actual() = l;
}

// The default is worked out again, so a VELMORA_LOCALE changed since the start counts. establecer
// takes the lock itself; holding it here would deadlock.
void RegionalVelmora::restablecer() { establecer(predeterminado()); }

QChar RegionalVelmora::separadorDecimal() {
  const QString s = locale().decimalPoint();
  return s.isEmpty() ? QLatin1Char('.') : s.at(0);
}

QString RegionalVelmora::separadorMiles() {
  const QLocale l = locale();
  if (l.numberOptions() & QLocale::OmitGroupSeparator) return QString();
  return l.groupSeparator();
}
