/*
 * Collects the payment through the installed payment windows. Solicitar sets up the lines, opens
 * the window if needed and settles the change; on failure it empties the lines and tells the user.
 */
#include "movimientos/PagoEntradaCajaVentanas.h"

#include "RegistroServicios.h"
#include "cobros/IVentanasCobro.h"
#include "cobros/LanzadorFormaDePago.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {

constexpr int kOperacionCancelada = 10024;

}  // namespace

bool PagoEntradaCajaVentanas::Solicitar(PagosVenta& lineas, const Monto& aPagar) {
  IVentanasCobro& ventanas = *Servicio<IVentanasCobro>();
  lineas.SetMontoAPagar(aPagar);
  lineas.SetModoBanco(false);
  lineas.SetModoTransferencia(false);
  IVentanasCobro::AperturaFormaDePago a;
  a.aPagar = aPagar;
  a.origen = kOrigenCaja;
  a.touch = ventanas.SoportaTouch();
  // Preparation must succeed first. If it leaves lines that already cover the amount, the || stops
  // there and the window is never shown.
  bool ok = ventanas.PrepararFormaDePago(a, lineas) &&
            (LanzadorFormaDePago::Listo(lineas, aPagar) || ventanas.MostrarFormaDePago(a, lineas));
  // The change is settled (with its warning) before the cash-in's
  // transaction, which then only writes.
  if (ok && !lineas.IngresarVuelto()) ok = false;
  if (!ok) {
    lineas.LimpiarRenglones();
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kOperacionCancelada), vb::Exclamation, QStringLiteral("Pagos"));
  }
  return ok;
}
