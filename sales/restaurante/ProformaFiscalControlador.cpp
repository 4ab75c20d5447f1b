/*
 * Answers through a fresh ControladorImpresoraFiscal on each call, so no printer state is kept
 * between calls.
 */
#include "restaurante/ProformaFiscalControlador.h"

#include "impresora/ControladorImpresoraFiscal.h"

bool ProformaFiscalControlador::Habilitada() { return ControladorImpresoraFiscal().Habilitado(); }

qint32 ProformaFiscalControlador::AnchoDNF() { return ControladorImpresoraFiscal().AnchoDNF(); }

bool ProformaFiscalControlador::ImprimirNoFiscal(const QString& texto, QString& serial, QString& razon) {
  ControladorImpresoraFiscal c;
  serial.clear();
  if (!c.Habilitado()) {
    razon = QStringLiteral("La impresora fiscal no está habilitada en esta estación.");
    return false;
  }
  c.TextoNoFiscal = texto;
  // A slip counts as printed only when the printer also returns a serial, which the caller stores
  // as the account's stamp.
  if (c.ImprimirDNF(&serial) && !serial.isEmpty()) return true;
  razon = QStringLiteral("La impresora fiscal no imprimió la proforma.");
  return false;
}
