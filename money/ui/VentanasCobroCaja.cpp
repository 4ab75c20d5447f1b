/*
 * Takes the cash tender and the charge to a customer's account in windows placed over the active
 * one.
 */
#include "ui/VentanasCobroCaja.h"

#include <QApplication>

#include "cuentas/ui/frmPosteoPagoCredito.h"
#include "nucleo/Core.h"
#include "ui/frmPedirEfectivo.h"

// A null predecessor is replaced by the base class, so the forwarding methods have an object to
// call.
VentanasCobroCaja::VentanasCobroCaja(std::shared_ptr<IVentanasCobro> anterior)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<IVentanasCobro>()) {}

bool VentanasCobroCaja::Efectivo(const Monto& monto, Monto& recibido, bool& coma) {
  frmPedirEfectivo f(QApplication::activeWindow());
  f.FijarMonto(monto);
  f.exec();
  // On refusal the caller's recibido and coma stay untouched.
  if (!f.SeAcepto()) return false;
  recibido = f.APagar();
  coma = f.ComaActivado();
  return true;
}

bool VentanasCobroCaja::PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) {
  return frmPosteoPagoCredito::Preguntar(Core::BaseDatosAplicacion(), p, r, QApplication::activeWindow());
}
