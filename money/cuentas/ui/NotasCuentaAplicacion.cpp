/*
 * Posts a note or advance by building the session, question dialogs and fiscal sale posting as
 * locals and lending them to one NotasCuenta call, which returns the result.
 */
#include "cuentas/ui/NotasCuentaAplicacion.h"

#include "ServicioVecino.h"
#include "caja/SesionCaja.h"
#include "cuentas/NotasCuenta.h"
#include "cuentas/VentaNotaFiscalPosteo.h"
#include "cuentas/ui/PreguntasNotaCuentaQt.h"
#include "nucleo/Core.h"

ResultadoNotaCuenta NotasCuentaAplicacion::NuevaNotaCuenta(const SolicitudNotaCuenta& s, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  // With no connection the user gets a notice and the caller a Fallida result.
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El movimiento de la cuenta"));
    ResultadoNotaCuenta r;
    r.estado = ResultadoNotaCuenta::Estado::Fallida;
    return r;
  }
  const SesionCaja sesion = SesionCaja::DeLaAplicacion();
  PreguntasNotaCuentaQt preguntas(*db, sesion, dueno);
  VentaNotaFiscalPosteo venta(sesion);
  return NotasCuenta(*db, sesion, preguntas, &venta).NuevaNotaCuenta(s);
}
