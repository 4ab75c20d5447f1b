/*
 * Derives level, parent and shown form of an account code purely from its "." characters, with no
 * database access.
 */
#include "asientos/JerarquiaPlanCuentas.h"

qint32 JerarquiaPlanCuentas::Nivel(const QString& guardado) {
  return static_cast<qint32>(guardado.count(QLatin1Char('.')));
}

QString JerarquiaPlanCuentas::PrefijoPadre(const QString& guardado) {
  if (guardado.isEmpty()) return {};
  // The closing "." goes first; otherwise lastIndexOf would find it and return the whole code.
  const QString sinFinal = guardado.chopped(1);
  const qsizetype p = sinFinal.lastIndexOf(QLatin1Char('.'));
  return p < 0 ? QString() : sinFinal.left(p + 1);
}

bool JerarquiaPlanCuentas::AdmiteSubcuentas(const QString& guardado, qint32 nivelesPlan) {
  return !guardado.isEmpty() && Nivel(guardado) < nivelesPlan;
}

QString JerarquiaPlanCuentas::Guardado(const QString& mostrado) { return mostrado + QLatin1Char('.'); }

QString JerarquiaPlanCuentas::Mostrado(const QString& guardado) {
  return guardado.endsWith(QLatin1Char('.')) ? guardado.chopped(1) : guardado;
}
