#include "ui/frmAgregarMovimientoCaja.h"

#include "caja/DialogosCajaAplicacion.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "movimientos/SalidaCaja.h"
#include "nucleo/Core.h"

frmAgregarMovimientoCaja::frmAgregarMovimientoCaja(QWidget* parent)
    : frmMovimientoEfectivoCaja(kFicha, SalidaCaja::kPermiso, false,
                                Core::CargarTextoRecurso(SalidaCaja::kPermiso),
                                QStringLiteral("Monto a pagar en efectivo"), parent),
      dialogos_(std::make_shared<DialogosCajaAplicacion>()) {
  setObjectName(QStringLiteral("frmAgregarMovimientoCaja"));
}

frmMovimientoEfectivoCaja::Guardado frmAgregarMovimientoCaja::guardar(const DatosMovimientoCaja& datos) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return Guardado::No;
  switch (SalidaCaja(*db, Sesion(), *dialogos_).Guardar(datos, windowTitle())) {
    case SalidaCaja::Resultado::Guardada:
      return Guardado::Si;
    case SalidaCaja::Resultado::FaltaCampo:
      return Guardado::FaltaCampo;
    default:
      return Guardado::No;
  }
}
