/*
 * Hands its own look-up object to the base window, which runs it when first shown, so the number
 * has to be set before exec().
 */
#include "identity/ui/frmCOConsultaNIT.h"

frmCOConsultaNIT::frmCOConsultaNIT(QWidget* parent)
    : frmConsultaEnLinea(QStringLiteral("Consulta de NIT Colombia"), parent) {
  setObjectName(QStringLiteral("frmCOConsultaNIT"));
  // The base is built before consulta_ exists, so the look-up is handed over here and not through
  // the base constructor.
  Atender(consulta_);
}

void frmCOConsultaNIT::setNumeroConsulta(const QString& numero) {
  const QString t = numero.trimmed();
  bool digitos = !t.isEmpty();
  for (const QChar c : t) digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  // Empty or non-digit text leaves the number set earlier in place.
  if (!digitos) return;
  // The loop stops before the last digit: "00123" gives "123" and "000" gives "0".
  qsizetype i = 0;
  while (i + 1 < t.size() && t.at(i) == QLatin1Char('0')) ++i;
  consulta_.EstablecerNumero(t.mid(i));
}
