/*
 * Turns a field into cell text and adds its amount to a total in the same call, so calling it
 * twice for one cell counts the amount twice.
 */
#include "diseno/FormatoCeldaMonto.h"

#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"

QString FormatoCeldaMonto::FormatoCampoMonedaTotal(const QVariant& campo, bool porcentaje, Monto& monto, Monto& total,
                                                   bool blancoSiCero, const QString& mascaraMoneda) {
  QString texto = QStringLiteral(" ");
  // Reset first so that a Null or unreadable field adds zero below, not the previous cell's
  // amount. monto and total must be different objects, or this would wipe the total.
  monto = Monto();
  const auto leido = campo.isNull() ? std::nullopt : Monto::desdeVariant(campo);
  if (leido) {
    monto = *leido;
    if (!(monto.esCero() && blancoSiCero))
      texto = porcentaje ? (monto * 100).aTextoLocal() + QStringLiteral("%")
                         : FormatoValores::formatear(monto, mascaraMoneda);
  }
  total += monto;
  return texto;
}

QString FormatoCeldaMonto::FormatoCampoMonedaTotal(const QVariant& campo, bool porcentaje, Monto& monto, Monto& total,
                                                   bool blancoSiCero) {
  return FormatoCampoMonedaTotal(campo, porcentaje, monto, total, blancoSiCero,
                                 AjustesCampos().sDefaultMascaraMoneda);
}
