/*
 * Asks for a payment's transfer data in the banks' own window and hands it back only when the user
 * accepts.
 */
#include "bancos/ui/VentanasCobroBancos.h"

#include <QApplication>
#include <QLineEdit>

#include "bancos/ui/frmDatosTransferencia.h"
#include "nucleo/Core.h"

VentanasCobroBancos::VentanasCobroBancos(std::shared_ptr<IVentanasCobro> anterior, clsDB* db,
                                         std::optional<SesionCaja> sesion)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<IVentanasCobro>()),
      db_(db),
      sesion_(std::move(sesion)) {}

bool VentanasCobroBancos::DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  // With no database to read accounts from, the question goes to the windows installed before.
  if (!db) return anterior_->DatosTransferencia(cuenta, referencia, beneficiario);
  frmDatosTransferencia f(*db, sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion(), QApplication::activeWindow());
  if (!beneficiario.isEmpty()) {
    f.ObligarBeneficiario(true);
    f.txtBeneficiario()->setText(beneficiario);
  }
  // The accounts could not be read: the payment is not made by transfer.
  if (!f.Listo()) return false;
  f.exec();
  if (!f.SeAcepto()) return false;
  // The caller's three strings are written only after acceptance, so cancelling the banks' window
  // leaves them as they were.
  cuenta = f.Cuenta();
  referencia = f.NumeroTransferencia();
  beneficiario = f.Beneficiario();
  return true;
}
