/*
 * Refuses the slip and empties serial, so no earlier printer serial outlives the failure.
 */
#include "restaurante/IProformaFiscal.h"

#include "ServicioVecino.h"

bool IProformaFiscal::ImprimirNoFiscal(const QString&, QString& serial, QString& razon) {
  serial.clear();
  razon = ServicioVecino::textoNoDisponible(QStringLiteral("La impresora fiscal"));
  return false;
}
