#pragma once
#include <QString>
#include <QStringList>

// Which installed printer a name means. The print dialog gives back a
// name that may differ in case from the installed one, or come cut short:
// the printer of exactly that name is taken first, then one whose name
// equals it without regard to case, and only then the first whose name
// begins with it. Empty when none matches.
class EleccionImpresora {
 public:
  static QString Elegir(const QStringList& instaladas, const QString& elegida);
  // The installed printer of exactly that name (case included); empty when
  // there is none.
  static QString Ubicar(const QStringList& instaladas, const QString& nombre);
};
