#pragma once
#include "cuentas/ResultadoNotaCuenta.h"
#include "cuentas/SolicitudNotaCuenta.h"

class QWidget;

// A note or advance as the program posts it: on the application's
// connection and session, with the program's questions over the given
// window (may be null), a fiscal note's sale through the sales posting.
// The statement window's menus call it with the requests NotasCuenta
// builds (NotaDebito, NotaCredito, Adelanto, CargoNomina) and reload the
// tab when the result is Guardada.
class NotasCuentaAplicacion {
 public:
  static ResultadoNotaCuenta NuevaNotaCuenta(const SolicitudNotaCuenta& s, QWidget* dueno);
};
