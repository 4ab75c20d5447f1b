/*
 * Lays out the text copy as 40-column lines: a heading with the range and date, then one block of
 * amounts for each rate and one for the returns. Armar addresses the reply fields by their number
 * from 1; Campo picks the text and Importe turns it into an amount, so a short reply gives zeros
 * instead of failing.
 */
#include "reportes/CopiaReporteZ.h"

#include <cstdint>

namespace {

QString Campo(const QStringList& campos, int numero) {
  return numero >= 1 && numero <= campos.size() ? campos.at(numero - 1).trimmed() : QString();
}

}  // namespace

Monto CopiaReporteZ::Importe(const QString& campo) {
  bool ok = false;
  // The text "12345" is 12345 hundredths, becomes 1234500 ten-thousandths and so shows 123.45. The
  // limits are tested before the product by 100, which could otherwise overflow.
  const qint64 centesimas = campo.trimmed().toLongLong(&ok);
  // A field that is not a number, or one no amount can hold, shows zero.
  if (!ok || centesimas > INT64_MAX / 100 || centesimas < INT64_MIN / 100) return Monto();
  // Hundredths to the four decimals of an amount.
  return Monto::desdeDiezmilesimas(centesimas * 100);
}

clsTextoPlanoLongitudFija CopiaReporteZ::Armar(qint32 desde, qint32 hasta, const QStringList& campos) {
  clsTextoPlanoLongitudFija t;
  t.AnchoMaximo(40);
  const auto titulo = [&t](const char* texto) {
    t.AgregarLineaSimple(QString::fromUtf8(texto), clsTextoPlanoLongitudFija::alCentrado, QStringLiteral("-"));
  };
  const auto valor = [&](const char* texto, int campo) {
    t.AgregarLineaValor(QString::fromUtf8(texto), Importe(Campo(campos, campo)));
  };
  titulo("COPIA REPORTE Z");
  t.AgregarLineaSimple(QStringLiteral("Desde: ") + QString::number(desde));
  t.AgregarLineaSimple(QStringLiteral("Hasta: ") + QString::number(hasta));
  t.AgregarLineaSimple(QStringLiteral("Fecha (AAMMDD): ") + Campo(campos, 10));
  t.AgregarLineaEnBlanco();
  titulo("VENTAS ALIC GENERAL");
  // The fields are not printed in reply order: 8 and 9 come last.
  valor("Ventas Exentas", 3);
  valor("Base Imponible", 4);
  valor("Impuesto", 5);
  valor("Descuentos", 6);
  valor("Impuesto en Descuentos", 7);
  t.AgregarLineaEnBlanco();
  titulo("VENTAS ALIC REDUCIDA");
  valor("Base Imponible", 11);
  valor("Impuesto", 12);
  t.AgregarLineaEnBlanco();
  titulo("VENTAS ALIC ADICIONAL");
  valor("Base Imponible", 13);
  valor("Impuesto", 14);
  t.AgregarLineaEnBlanco();
  titulo("DEVOLUCIONES");
  valor("Total Devoluciones", 8);
  valor("Impuesto Devoluciones", 9);
  return t;
}
