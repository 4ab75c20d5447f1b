/*
 * Settles a payment in one call by the first route that applies: the transfer data, a single cash
 * line, or the stored lines, with the payment window opened only when those do not cover the
 * amount. Each route works on the same PagosVenta, and a shared ending then settles the change or,
 * on failure, empties the lines and tells the user. Read-only calls skip that ending.
 */
#include "cobros/LanzadorFormaDePago.h"

#include "RegistroServicios.h"
#include "ServiciosPerifericos.h"
#include "cobros/IVentanasCobro.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {

constexpr int kOperacionCancelada = 10024;

}  // namespace

bool LanzadorFormaDePago::Listo(const PagosVenta& pagos, const Monto& monto) {
  // No lines never counts as covered, even for an amount of 0, which a sum of 0 would otherwise
  // satisfy.
  if (pagos.Lineas().empty()) return false;
  const Monto suma = pagos.TotalImporte();
  // For 50 to pay, lines adding up to 50 or 60 cover it and 40 do not; for a refund of -50, -50 or
  // -60 cover it and -40 does not.
  return monto < Monto() ? suma <= monto : suma >= monto;
}

bool LanzadorFormaDePago::SolicitarFormaDePago(IVentanaVenta* ventana, PagosVenta& pagos, const Monto& monto,
                                               qint32 origen, bool forzarTouch, qint32 idVenta, bool soloLectura,
                                               QString& beneficiario, ModoFormaDePago modo) {
  IVentanasCobro& ventanas = *Servicio<IVentanasCobro>();
  bool resultado = false;
  pagos.SetMontoAPagar(monto);
  pagos.SetModoBanco(modo.Banco);
  pagos.SetModoTransferencia(modo.Transferencia);
  // Both flags are needed here: Transferencia alone goes on to the cash or stored-lines routes.
  if (modo.Banco && modo.Transferencia) {
    QString cuenta, referencia;
    if (ventanas.DatosTransferencia(cuenta, referencia, beneficiario)) {
      ValoresLineaFormaDePago v;
      v.idFormaDePago = CodigoTransferencia();
      v.Monto = monto;
      v.RequiereNumero = true;
      v.Numero = referencia;
      v.idCBDestino = cuenta;
      pagos.Agregar(v);
      resultado = true;
    }
  } else if (pagos.Lineas().empty() && pagos.ProcesarSoloEfectivo() && !soloLectura) {
    // A refund always goes out whole, whatever was typed as received.
    ValoresLineaFormaDePago v = ValoresLineaFormaDePago::Efectivo(
        monto < Monto() ? monto : (pagos.MontoSoloEfectivo() != Monto() ? pagos.MontoSoloEfectivo() : monto));
    // With 80 to pay and 100 as the cash-only amount the line carries 100, and IngresarVuelto
    // deals with the change below; with that amount at 0 it carries 80.
    pagos.Agregar(v);
    resultado = true;
  } else if (ventanas.CargarPagosVenta(idVenta, pagos)) {
    if (Listo(pagos, monto)) {
      resultado = true;
    } else {
      IVentanasCobro::AperturaFormaDePago a;
      a.ventana = ventana;
      a.aPagar = monto;
      a.origen = origen;
      a.touch = forzarTouch || ventanas.SoportaTouch();
      a.soloLectura = soloLectura;
      a.modoBanco = modo.Banco;
      a.sinEfectivo = modo.SinEfectivo;
      if (modo.Banco) a.titulo = QString::fromUtf8("Datos de la planilla de depósito");
      if (ventanas.PrepararFormaDePago(a, pagos)) {
        if (!modo.Banco && !soloLectura) Servicio<ServiciosPerifericos>()->AbrirGaveta(false, false);
        // Preparing may already have filled enough lines, so the window is shown only when they
        // still fall short.
        resultado = Listo(pagos, monto) || ventanas.MostrarFormaDePago(a, pagos);
      }
    }
  }
  // The change is settled now, with its warning, so that the recording
  // inside the transaction only writes.
  if (resultado && !soloLectura && !pagos.IngresarVuelto()) resultado = false;
  if (!resultado && !soloLectura) {
    pagos.LimpiarRenglones();
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kOperacionCancelada), vb::Exclamation, QStringLiteral("Pagos"));
  }
  return resultado;
}
