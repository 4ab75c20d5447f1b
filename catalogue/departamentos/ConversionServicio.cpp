/*
 * Converts service settings between column values and what the user sees, and checks them before
 * they are kept. The mode decides whether an amount is scaled as a percentage or passed through as
 * money, so the same mode must be used both ways: 12.5 saved in mode 0 becomes 0.125, and read
 * back in mode 1 it would show as 0.125.
 */
#include "departamentos/ConversionServicio.h"

#include "clsRecordset.h"
#include "tablas/PorcentajeFraccion.h"

Monto ConversionServicio::MontoMostrado(qint32 modo, const QVariant& guardado) {
  if (guardado.isNull()) return Monto();
  if (modo == kModoPorcentaje) return PorcentajeFraccion::PorcentajeDeFraccion(guardado);
  // As every amount column is read: the stored digits, whatever the locale.
  return clsRecordset::MontoDe(guardado);
}

QString ConversionServicio::MontoGuardado(qint32 modo, const Monto& mostrado) {
  if (modo == kModoPorcentaje) return PorcentajeFraccion::FraccionDePorcentaje(mostrado);
  return mostrado.toString();
}

Monto ConversionServicio::PorcentajeMostrado(const QVariant& fraccion) {
  return fraccion.isNull() ? Monto() : PorcentajeFraccion::PorcentajeDeFraccion(fraccion);
}

QString ConversionServicio::FraccionGuardada(const Monto& porcentaje) {
  return PorcentajeFraccion::FraccionDePorcentaje(porcentaje);
}

// The first rule broken gives the message, so one problem is reported at a time. The amount is
// range-checked in mode 0 alone, where 0 is refused and 100 accepted; the card-fee share accepts
// both ends.
QString ConversionServicio::Rechazo(qint32 modo, const Monto& monto, const Monto& deducirTDC,
                                    qint32 maximoServidores) {
  const Monto cien(100);
  if (modo < kModoPorcentaje || modo > kModoEmpresaServidor)
    return QStringLiteral("El modo de finiquito del servicio no es válido.");
  if (modo == kModoPorcentaje && (monto <= Monto() || monto > cien))
    return QStringLiteral("El porcentaje de la utilidad bruta debe ser mayor que 0 y menor o igual a 100.");
  if (deducirTDC < Monto() || deducirTDC > cien)
    return QStringLiteral("El deducible por pago con TDC debe estar entre 0 y 100.");
  if (maximoServidores < 1) return QStringLiteral("La cantidad máxima de servidores debe ser al menos 1.");
  return {};
}
