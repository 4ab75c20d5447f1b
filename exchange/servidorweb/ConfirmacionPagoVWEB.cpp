/*
 * Checks a reported web-shop payment, then records it as a customer advance whose transaction also
 * marks the payment. Preparar reads through PedidosVWEB and fills a Preparado; Registrar passes
 * its values to the accounts service together with a callback that runs MarcarPagoConfirmado.
 * Registrar does not check the Preparado again, so it needs one for which Preparar returned Listo.
 * The payment may change between the two calls, which is why the claim tests its state once more.
 */
#include "servidorweb/ConfirmacionPagoVWEB.h"

#include "ServiciosCuentas.h"
#include "clsDB.h"

QString ConfirmacionPagoVWEB::MotivoYaConfirmado() {
  return QStringLiteral("Este pago ya esta confirmado. Seleccione un pago que no esté confirmado.");
}

QString ConfirmacionPagoVWEB::MotivoSinCliente() {
  return QStringLiteral("Este pedido debe estar enlazado a un cliente o punto válido");
}

QString ConfirmacionPagoVWEB::TituloSinCliente() { return QStringLiteral("No se encontró Cliente o Punto"); }

QString ConfirmacionPagoVWEB::MotivoSinDatos(qint32 idPago) {
  return QStringLiteral("No se pudo recuperar los datos del pago ") + QString::number(idPago) +
         QStringLiteral(". Favor verifique e intente nuevamente");
}

QString ConfirmacionPagoVWEB::Concepto(const QString& referencia, qint32 idPedido, const QString& fecha) {
  return QStringLiteral("PAGO ") + referencia + QStringLiteral(", PEDIDO: ") + QString::number(idPedido) +
         QStringLiteral(" FECHA: ") + fecha;
}

ConfirmacionPagoVWEB::Estado ConfirmacionPagoVWEB::Preparar(clsDB& db, qint32 idPedido, qint32 idPago, Preparado& p,
                                                            const std::function<QString(const QDateTime&)>& fechaCorta) {
  p = Preparado{};
  // PagoPendiente is also false for an unknown or inactive payment and for a failed query, so all
  // of these end as YaConfirmado.
  if (!PedidosVWEB::PagoPendiente(db, idPago)) return Estado::YaConfirmado;
  // The call succeeds even when the order leads to no customer, so Encontrado has to be tested as
  // well.
  if (!PedidosVWEB::ClienteDelPedido(db, idPedido, p.Cliente) || !p.Cliente.Encontrado()) return Estado::SinCliente;
  const std::optional<PedidosVWEB::Pago> pago = PedidosVWEB::DatosPago(db, idPago);
  if (!pago) return Estado::SinDatos;
  p.Pago = *pago;
  const QString fecha = fechaCorta ? fechaCorta(p.Pago.Fecha) : p.Pago.Fecha.toString(QStringLiteral("dd/MM/yyyy"));
  p.Concepto = Concepto(p.Pago.Referencia, idPedido, fecha);
  return Estado::Listo;
}

bool ConfirmacionPagoVWEB::MarcarPagoConfirmado(clsDB& db, qint32 idPago, qint32 idMovimientoCuenta,
                                                QString& motivo) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  qint32 n = 0;
  // NULL needs its own test because "Confirmado = false" does not match it in SQL. The values bind
  // in the order of the text: the movement, then the payment.
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE vwebCarritoPedidosPago SET Confirmado = ") + sx.sTrue() +
                               QStringLiteral(", FechaConfirmacion = ") + sx.AhoraServidor() +
                               QStringLiteral(", idMovimientoCuenta = ? WHERE idPago = ? AND Activo = ") + sx.sTrue() +
                               QStringLiteral(" AND (Confirmado = ") + sx.sFalse() +
                               QStringLiteral(" OR Confirmado IS NULL)"),
                           &n, {idMovimientoCuenta, idPago})) {
    motivo = QStringLiteral("No se pudo marcar el pago como confirmado.");
    return false;
  }
  // If two stations confirm payment 7, the second UPDATE finds it already marked and changes 0
  // rows; returning false then undoes that station's advance.
  if (n != 1) {
    motivo = MotivoYaConfirmado();
    return false;
  }
  return true;
}

AdelantoCuenta ConfirmacionPagoVWEB::Registrar(ServiciosCuentas& cuentas, const Preparado& p, QWidget* dueno,
                                               QString& motivo) {
  motivo.clear();
  const qint32 idPago = p.Pago.idPago;
  // The advance may run its transaction again after the server undid it:
  // the reason is that of its last run.
  const ServiciosCuentas::DentroAdelanto dentro = [idPago, &motivo](clsDB& db, qint32 idMovimiento) {
    motivo.clear();
    return MarcarPagoConfirmado(db, idPago, idMovimiento, motivo);
  };
  AdelantoCuenta r = cuentas.AdelantoCliente(p.Cliente.idCliente, p.Pago.MontoPago, p.Concepto, dueno, dentro);
  if (r.Guardado()) motivo.clear();
  return r;
}
