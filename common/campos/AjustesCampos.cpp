#include "campos/AjustesCampos.h"

#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

void AjustesCampos::separadoresRegionales(QString& sepDecimal, QString& sepMillar) {
  const QString t = FormatoValores::formatear(Monto::desdeDiezmilesimas(12345600), QStringLiteral("#,###.##"));
  // The separator stands before the last two digits: the 6th character of
  // "1.234,56", and still the right one in "1234,56", where the 6th is a digit.
  sepDecimal = t.size() >= 4 ? t.mid(t.size() - 3, 1) : QStringLiteral(".");
  sepMillar = t.size() == 8 ? t.mid(1, 1) : QString();
}

AjustesCampos AjustesCampos::regionales() {
  AjustesCampos a;
  separadoresRegionales(a.sSepDecimal, a.sSepMillar);
  return a;
}
