#include "restaurante/IProformaFiscal.h"

bool IProformaFiscal::ImprimirNoFiscal(const QString&, QString& serial, QString& razon) {
  serial.clear();
  razon = QStringLiteral("La impresora fiscal no está disponible en esta instalación.");
  return false;
}
