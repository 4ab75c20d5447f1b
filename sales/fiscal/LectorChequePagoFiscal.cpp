/*
 * Hands the cheque's reading to basImpresoraFiscal and returns what it leaves.
 */
#include "fiscal/LectorChequePagoFiscal.h"

#include "entradas/basImpresoraFiscal.h"

QString LectorChequePagoFiscal::LeerMICRCheque(const Monto& monto) {
  QString micr;
  basImpresoraFiscal::LeerMICRCheque(nullptr, monto, micr);
  return micr;
}
