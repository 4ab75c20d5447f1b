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
  Monto suma;
  for (const PagoVenta& p : pagos.Pagos) suma += p.MontoPago * p.FactorCambio;
  if (pagos.Pagos.empty()) return false;
  return monto < Monto() ? suma <= monto : suma >= monto;
}

bool LanzadorFormaDePago::SolicitarFormaDePago(IVentanaVenta* ventana, PagosVenta& pagos, const Monto& monto,
                                               qint32 origen, bool forzarTouch, qint32 idVenta, bool soloLectura,
                                               QString& beneficiario, ModoFormaDePago modo) {
  IVentanasCobro& ventanas = *Servicio<IVentanasCobro>();
  bool resultado = false;
  if (modo.Banco && modo.Transferencia) {
    QString cuenta, referencia;
    if (ventanas.DatosTransferencia(cuenta, referencia, beneficiario)) {
      PagoVenta p;
      p.idFormaPago = CodigoTransferencia();
      p.MontoPago = monto;
      p.Referencia = referencia;
      p.Banco = cuenta;
      pagos.Pagos.push_back(p);
      resultado = true;
    }
  } else if (pagos.Pagos.empty() && pagos.ProcesarSoloEfectivo && !soloLectura) {
    // A refund always goes out whole, whatever was typed as received.
    PagoVenta p;
    p.idFormaPago = CodigoEfectivo();
    p.MontoPago = monto < Monto() ? monto : (pagos.MontoSoloEfectivo != Monto() ? pagos.MontoSoloEfectivo : monto);
    pagos.Pagos.push_back(p);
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
      if (modo.Banco) a.titulo = QString::fromUtf8("Datos de la planilla de depósito");
      if (ventanas.PrepararFormaDePago(a, pagos)) {
        if (!modo.Banco && !soloLectura) Servicio<ServiciosPerifericos>()->AbrirGaveta(false, false);
        resultado = Listo(pagos, monto) || ventanas.MostrarFormaDePago(a, pagos);
      }
    }
  }
  if (!resultado && !soloLectura) {
    pagos.Pagos.clear();
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kOperacionCancelada), vb::Exclamation, QStringLiteral("Pagos"));
  }
  return resultado;
}
