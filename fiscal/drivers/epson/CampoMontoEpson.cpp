#include "drivers/epson/CampoMontoEpson.h"

namespace {
// Hundred-millionths of a rate per unit of the rate field.
constexpr qint64 kPasoTasa = TasaImpuesto::kEscala / 10000;
}  // namespace

QByteArray CampoMontoEpson::Digitos(const Monto& valor, int decimales) {
  const qint64 v = valor.diezmilesimas();
  const qint64 entero = v / Monto::kEscala;
  QByteArray fraccion = QByteArray::number(v % Monto::kEscala).rightJustified(Monto::kDecimales, '0');
  if (decimales < 0) decimales = 0;
  if (decimales <= fraccion.size())
    fraccion.truncate(decimales);
  else
    fraccion += QByteArray(decimales - fraccion.size(), '0');
  return QByteArray::number(entero) + fraccion;
}

QByteArray CampoMontoEpson::Tasa(const TasaImpuesto& tasa) {
  const qint64 centesimas = tasa.cienMillonesimas() / kPasoTasa;
  // As the field holds it: the rightmost four digits.
  return QByteArray::number(centesimas).rightJustified(kDigitosTasa, '0').right(kDigitosTasa);
}

bool CampoMontoEpson::TasaAdmitida(const TasaImpuesto& tasa) {
  const qint64 v = tasa.cienMillonesimas();
  return v >= 0 && v % kPasoTasa == 0 && v / kPasoTasa <= 9999;
}
