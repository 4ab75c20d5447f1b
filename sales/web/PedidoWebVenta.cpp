/*
 * Links a sale to its web shop order in two stages. Before payment, the order is read through
 * ITiendaWeb, its figures are copied into the sale's EncabezadoVenta, and its amount is compared
 * with the sale total to decide whether the cashier still asks for money. During the save, what
 * was paid online is posted as a credit movement on the customer's receivable, and the shop then
 * applies that credit to the sale. The header carries the state between the stages: an empty
 * ecPedido or a zero MontoPagadoPedido makes the second do nothing.
 */
#include "web/PedidoWebVenta.h"

#include <stdexcept>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "cuentas/MovimientosCuenta.h"
#include "cuentas/typeMovimientoCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "encabezado/EncabezadoVenta.h"
#include "web/ITiendaWeb.h"

namespace {

constexpr int kDia = 36733;
// The size of MovimientoCuenta.Concepto.
constexpr qsizetype kLargoConcepto = 255;

// The company currency's tolerance and mask when it is loaded; exact
// comparison and the plain local text otherwise.
bool Iguales(const Monto& a, const Monto& b) {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  Monto x = a;
  try {
    return monedas ? monedas->IgualMonto(x, b) : a == b;
  } catch (const std::overflow_error&) {
    // An overflow while comparing counts as different, so the cashier is asked instead of the
    // order being accepted.
    return false;
  }
}
QString Formato(const Monto& m) {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  return monedas ? monedas->Formato(m) : m.aTextoLocal();
}
// decimales matters only when no currency data is installed; otherwise the currency's own rounding
// is used.
Monto Redondeado(const Monto& m, qint32 decimales) {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  return monedas ? monedas->RedondearDecimales(m) : m.redondear(decimales);
}

}  // namespace

clsDB& PedidoWebVenta::db() const { return db_ ? *db_ : *Core::BaseDatosAplicacion(); }

std::shared_ptr<ITiendaWeb> PedidoWebVenta::tienda() const {
  return tienda_ ? tienda_ : RegistroServicios::obtener<ITiendaWeb>();
}

QString PedidoWebVenta::TextoCreditoCeroDias() {
  return QStringLiteral("Crédito: 0 ") + Core::CargarTextoRecurso(kDia) + QStringLiteral("s.");
}

// pedirPago is only ever lowered here, so the caller must pass it in as true. False stops the
// validation; true with pedidoWeb false means an ordinary sale.
bool PedidoWebVenta::VerificarPedidoWebVenta(EncabezadoVenta& e, const Monto& granTotal, bool& pedirPago,
                                             bool& pedidoWeb, QString& motivo) {
  pedidoWeb = false;
  if (e.ecPedido.isEmpty()) return true;
  e.MontoPedido = Monto();
  e.MontoPagadoPedido = Monto();
  e.OrdenPedido = 0;
  PedidoTiendaWeb p;
  switch (tienda()->LeerPedido(db(), e.ecPedido, p, motivo)) {
    case ITiendaWeb::Lectura::Error:
      return false;
    case ITiendaWeb::Lectura::NoHallado:
      // Gone from the shop: an ordinary sale, with nothing to tell.
      e.ecPedido.clear();
      return true;
    case ITiendaWeb::Lectura::Hallado:
      break;
  }
  e.MontoPedido = p.MontoPedido;
  e.OrdenPedido = p.Orden;
  e.MontoPagadoPedido = p.Pagado;
  // A sale of 118.00 against an order of 118.00 passes silently; 110.00 against 118.00 brings up
  // the question below.
  if (Iguales(granTotal, p.MontoPedido)) {
    pedirPago = false;
    pedidoWeb = true;
    return true;
  }
  const QString texto = QStringLiteral("El monto de esta venta no corresponde con el correspondiente pedido:\n\n") +
                        QStringLiteral("Monto de la venta: ") + Formato(granTotal) +
                        QStringLiteral("\nMonto del Pedido: ") + Formato(p.MontoPedido) +
                        QStringLiteral("\n\nSI: Continuar con la operación\n") +
                        QStringLiteral("NO: Colocar esta venta como independiente\n") +
                        QStringLiteral("CANCELAR: Suspender la validación y revisar");
  switch (ServicioMensajes::MsgBox(texto, vb::YesNoCancel | vb::Exclamation | vb::DefaultButton3,
                                   Seguridad::NombreProducto())) {
    case vb::Yes:
      pedirPago = false;
      pedidoWeb = true;
      return true;
    case vb::No:
      // Independent of the order: nothing of it pays this sale, so the
      // payment is asked as for any sale.
      e.ecPedido.clear();
      e.MontoPedido = Monto();
      e.MontoPagadoPedido = Monto();
      e.OrdenPedido = 0;
      return true;
    // Cancelling leaves the order linked, so the next validation reads and compares it again.
    default:
      return false;
  }
}

ResultadoPasoVenta PedidoWebVenta::RegistrarPagosPedidoB2B(clsDB& db, const SesionCaja& sesion, EncabezadoVenta& e,
                                                           qint32& idMovimiento) {
  idMovimiento = 0;
  // Success with idMovimiento at 0 tells RegistrarPagosPedido that there is no credit to apply.
  if (e.ecPedido.isEmpty() || e.GranTotal <= Monto() || e.MontoPagadoPedido <= Monto()) return {true, {}};
  // A positive amount within the currency's tolerance of zero is not worth a movement.
  if (Iguales(e.MontoPagadoPedido, Monto())) return {true, {}};
  typeMovimientoCuenta m;
  m.idCuenta = QStringLiteral("CXCOBRAR");
  m.Fecha = e.FechaCreacion.isValid() ? e.FechaCreacion : sesion.Ahora();
  m.Vencimiento = m.Fecha;
  m.Concepto = (QStringLiteral("Pagos pedido B2B No. ") + QString::number(e.OrdenPedido)).left(kLargoConcepto);
  m.idCliente = e.idCliente;
  m.idOrigenMovimientoCuenta = QStringLiteral("NCVENTA");
  // The credit points at the sale by its number, so e.idVenta must be assigned before this runs.
  m.CodigoOrigen = e.idVenta;
  // The credit is what was paid online, not the sale total: 50.00 paid on a sale of 80.00 credits
  // 50.00.
  m.Monto = m.MontoBruto = m.Haber = Redondeado(e.MontoPagadoPedido, sesion.decimalesMoneda);
  m.Valido = true;
  m.FechaValidacion = sesion.Ahora();
  m.idPersonal = e.idUsuario;
  QString motivo;
  if (!MovimientosCuenta(db, sesion).AgregarMovimientoCuenta(m, nullptr, m.idCuenta, false, true, motivo))
    return {false, motivo};
  idMovimiento = m.idMovimientoCuenta;
  // The header changes only once the movement is accepted, so a refusal leaves its payment details
  // as they were.
  e.DetallesPago.clear();
  e.DescripcionModoPago = TextoCreditoCeroDias();
  return {true, {}};
}

ResultadoPasoVenta PedidoWebVenta::RegistrarPagosPedido(clsDB& db, const SesionCaja& sesion, EncabezadoVenta& e) {
  qint32 idCredito = 0;
  ResultadoPasoVenta r = RegistrarPagosPedidoB2B(db, sesion, e, idCredito);
  if (!r.Ok || idCredito <= 0) return r;
  // The credit alone would leave the sale owed and the customer in
  // credit: what the application says decides the whole save.
  r = tienda()->AplicarPagosPedido(db, e, idCredito, e.idUsuario);
  if (!r.Ok && r.Motivo.isEmpty())
    r.Motivo = QStringLiteral("No se pudieron abonar a la venta los pagos del pedido web.");
  return r;
}
