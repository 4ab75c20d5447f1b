/*
 * Joins the shared cash movement card to the cash-in save. The constructor gives the base its
 * permission, title and amount caption and sets the application's own dialogs and payment windows;
 * guardar then runs an EntradaCaja built for that one call and reduces its result to the base's
 * three answers.
 */
#include "ui/frmAgregarEntradaCaja.h"

#include "caja/DialogosCajaAplicacion.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "movimientos/EntradaCaja.h"
#include "movimientos/PagoEntradaCajaVentanas.h"
#include "nucleo/Core.h"

frmAgregarEntradaCaja::frmAgregarEntradaCaja(QWidget* parent)
    : frmMovimientoEfectivoCaja(kFicha, EntradaCaja::kPermiso, true, Core::CargarTextoRecurso(EntradaCaja::kPermiso),
                                QStringLiteral("Monto a cobrar"), parent),
      dialogos_(std::make_shared<DialogosCajaAplicacion>()),
      pago_(std::make_shared<PagoEntradaCajaVentanas>()) {
  setObjectName(QStringLiteral("frmAgregarEntradaCaja"));
}

frmMovimientoEfectivoCaja::Guardado frmAgregarEntradaCaja::guardar(const DatosMovimientoCaja& datos) {
  // Without a database the answer is No, before any save object is built.
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return Guardado::No;
  switch (EntradaCaja(*db, Sesion(), *dialogos_, *pago_).Guardar(datos, lineas_, windowTitle())) {
    case EntradaCaja::Resultado::Guardada:
      return Guardado::Si;
    case EntradaCaja::Resultado::FaltaCampo:
      return Guardado::FaltaCampo;
    default:
      return Guardado::No;
  }
}
