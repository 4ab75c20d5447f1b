#include "numeros/CodigoTasaImpuesto.h"

namespace {
// A tenth of a percent in hundred-millionths of the fraction.
constexpr qint64 kDecimaPorcentaje = TasaImpuesto::kEscala / 1000;
}  // namespace

QString CodigoTasaImpuesto::SiglasSinPuntos(const QString& siglas) {
  QString s = siglas;
  s.remove(u'.');
  return s.trimmed();
}

QString CodigoTasaImpuesto::De(const QString& siglas, const TasaImpuesto& alicuota) {
  if (alicuota.esCero()) return QStringLiteral("N/A");
  const qint64 decimas = alicuota.cienMillonesimas() / kDecimaPorcentaje;
  return SiglasSinPuntos(siglas) + u'_' + QString::number(decimas).rightJustified(3, u'0');
}
