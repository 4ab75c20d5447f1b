/*
 * Runs one movement change or report per call: it fetches the application's connection, builds the
 * question dialogs over the owner and hands both to the service that does the work. The services'
 * result codes are reduced to true for the one outcome that changed the account, so a cancellation
 * and a failure look alike to the caller. Reports also need the company and branch, which
 * contexto() takes from the session.
 */
#include "cuentas/ui/OperacionesMovimientoCuentaAplicacion.h"

#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "cuentas/CambiosMovimientoCuenta.h"
#include "cuentas/DescuentoProntoPagoMovimiento.h"
#include "cuentas/ProntoPago.h"
#include "cuentas/ReportesEstadoCuenta.h"
#include "cuentas/ui/PreguntasMovimientoCuentaAplicacion.h"
#include "nucleo/Core.h"

// idVenta goes straight to the service and may be left null by callers that don't want the sale.
bool OperacionesMovimientoCuentaAplicacion::AplicarProntoPago(qint32 idMovimiento, QWidget* dueno, qint32* idVenta) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  PreguntasMovimientoCuentaAplicacion preguntas(dueno);
  return DescuentoProntoPagoMovimiento(*db, SesionCaja::DeLaAplicacion(), preguntas).Aplicar(idMovimiento, idVenta) ==
         DescuentoProntoPagoMovimiento::Resultado::Aplicado;
}

bool OperacionesMovimientoCuentaAplicacion::CambiarFechaVencimiento(qint32 idMovimiento, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  PreguntasMovimientoCuentaAplicacion preguntas(dueno);
  return CambiosMovimientoCuenta(*db, SesionCaja::DeLaAplicacion(), preguntas).CambiarFechaVencimiento(idMovimiento) ==
         CambiosMovimientoCuenta::Resultado::Cambiado;
}

bool OperacionesMovimientoCuentaAplicacion::CambiarConcepto(qint32 idMovimiento, const QString& concepto) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // This change takes no owner from its caller, so its dialogs would open without one.
  PreguntasMovimientoCuentaAplicacion preguntas;
  return CambiosMovimientoCuenta(*db, SesionCaja::DeLaAplicacion(), preguntas).CambiarConcepto(idMovimiento,
                                                                                               concepto) ==
         CambiosMovimientoCuenta::Resultado::Cambiado;
}

bool OperacionesMovimientoCuentaAplicacion::CambiarRetenciones(qint32 idMovimiento) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  PreguntasMovimientoCuentaAplicacion preguntas;
  return CambiosMovimientoCuenta(*db, SesionCaja::DeLaAplicacion(), preguntas).CambiarRetenciones(idMovimiento) ==
         CambiosMovimientoCuenta::Resultado::Cambiado;
}

namespace {
// Fills in just the company and branch; the party is left for the caller to add where a report
// needs it.
ReportesEstadoCuenta::Contexto contexto() {
  const SesionCaja s = SesionCaja::DeLaAplicacion();
  ReportesEstadoCuenta::Contexto c;
  c.idCompania = s.idCompania;
  c.idSede = s.idSedeCompania;
  return c;
}
}  // namespace

void OperacionesMovimientoCuentaAplicacion::EmitirEstadoCuenta(ClaseCuenta clase, const QString& idActor, bool todos,
                                                               bool cxc, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  ReportesEstadoCuenta::Contexto c = contexto();
  // The class's numeric value serves both as the index into the actor list and as the tab number,
  // so the enum's order must match the tabs of ReportesEstadoCuenta.
  const qint32 tab = static_cast<qint32>(clase);
  c.actor[tab] = idActor;
  PreguntasMovimientoCuentaAplicacion preguntas(dueno);
  ReportesEstadoCuenta r(*db, c, preguntas);
  if (cxc && clase == ClaseCuenta::Cobrar)
    r.EmitirEstadoCuentaCxC(todos ? 1 : 0);
  else
    r.EmitirEstadoCuenta(tab, todos ? 1 : 0);
}

void OperacionesMovimientoCuentaAplicacion::PlanificacionCobranzas(qint32 modo, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  PreguntasMovimientoCuentaAplicacion preguntas(dueno);
  ReportesEstadoCuenta r(*db, contexto(), preguntas);
  // A report that was not printed is explained only if it left a reason; with an empty one nothing
  // is shown.
  if (r.PlanificacionCobranzasCxC(modo) == ReportesEstadoCuenta::Resultado::NoImpreso && !r.Motivo().isEmpty())
    Core::MostrarMensaje(r.Motivo());
}

TasaImpuesto OperacionesMovimientoCuentaAplicacion::SeleccionarDescuentoProntoPago(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return {};
  PreguntasMovimientoCuentaAplicacion preguntas(dueno);
  // The chosen rule is dropped on return; the caller receives its rate alone.
  ProntoPago::Regla regla;
  return ProntoPago(*db).SeleccionarDescuentoProntoPago(preguntas, regla);
}
