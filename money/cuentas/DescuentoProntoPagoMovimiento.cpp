/*
 * Grants a prompt-payment discount in two phases: Aplicar checks, asks and computes with no
 * transaction of its own, then escribir changes the sale, the movement and the event log inside
 * one. The movement is read before and after the user's choice, and the second reading supplies
 * the stamp and settled amount that guard the update. rehusar stores a refusal's text and shows
 * it, while escribir only leaves its text in mensaje_, so no message box waits on the user with
 * the transaction open.
 */
#include "cuentas/DescuentoProntoPagoMovimiento.h"

#include <QVariant>

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/ChequeosVenta.h"
#include "cuentas/IPreguntasMovimientoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

// Amounts are bound as text and cast to four decimals by the server, so the stored values and the
// equality test on Cancelado are exact.
QString dinero() { return QStringLiteral("CAST(? AS DECIMAL(19,4))"); }

// The smallest amount of the company currency.
Monto minimoMoneda(qint32 decimales) {
  // Counted in ten-thousandths: 2 decimals give 100, which is 0.01, and 0 decimals give 10000,
  // which is 1. Settings outside 0 to 4 are brought to the nearest end.
  qint64 v = 1;
  for (qint32 i = qBound(0, decimales, 4); i < 4; ++i) v *= 10;
  return Monto::desdeDiezmilesimas(v);
}

}  // namespace

DescuentoProntoPagoMovimiento::DescuentoProntoPagoMovimiento(clsDB& db, SesionCaja sesion,
                                                             IPreguntasMovimientoCuenta& preguntas)
    : db_(db), sesion_(std::move(sesion)), preguntas_(preguntas) {}

QDateTime DescuentoProntoPagoMovimiento::Limite(const QDateTime& fechaValidacion, qint32 dias) {
  // A movement without a validation date gets an invalid limit, which Aplicar treats as a term
  // already over.
  if (!fechaValidacion.isValid()) return {};
  // Validated on 10 March at 15:30 with 5 days, the limit is 16 March at 00:00, so the whole of
  // the 15th still counts.
  return QDateTime(fechaValidacion.date().addDays(static_cast<qint64>(dias) + 1), QTime(0, 0));
}

bool DescuentoProntoPagoMovimiento::leer(qint32 idMovimiento, Leido& l) {
  clsRecordset rs;
  // A failed query and a missing row both give false; callers cannot tell them apart.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCuenta, idOrigenMovimientoCuenta, CodigoOrigen, idCliente, Monto, "
                                       "Cancelado, Haber, AplicaPrP, Valido, Anulado, FechaValidacion, RWVS FROM "
                                       "MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                        {idMovimiento}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  l.idCuenta = rs.Texto(QStringLiteral("idCuenta"));
  l.origen = rs.Texto(QStringLiteral("idOrigenMovimientoCuenta")).trimmed().toUpper();
  // A null origin becomes 0, which Aplicar refuses as not coming from a sale.
  l.codigoOrigen = rs.EsNulo(QStringLiteral("CodigoOrigen")) ? 0 : rs.Entero(QStringLiteral("CodigoOrigen"));
  l.idCliente = rs.Texto(QStringLiteral("idCliente"));
  l.monto = rs.MontoCampo(QStringLiteral("Monto"));
  l.cancelado = rs.MontoCampo(QStringLiteral("Cancelado"));
  l.haber = rs.MontoCampo(QStringLiteral("Haber"));
  l.aplicaPrP = rs.Logico(QStringLiteral("AplicaPrP"));
  // An annulled movement counts for nothing: it is not discounted.
  l.valido = rs.Logico(QStringLiteral("Valido")) && !rs.Logico(QStringLiteral("Anulado"));
  l.fechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  // The row's stamp, compared again in the WHERE of escribir's update.
  l.rwvs = rs.Entero(QStringLiteral("RWVS"));
  return true;
}

DescuentoProntoPagoMovimiento::Resultado DescuentoProntoPagoMovimiento::rehusar(Resultado r, const QString& mensaje) {
  mensaje_ = mensaje;
  if (!mensaje.isEmpty()) ServicioMensajes::MsgBox(mensaje, vb::Exclamation, Titulo());
  return r;
}

DescuentoProntoPagoMovimiento::Resultado DescuentoProntoPagoMovimiento::Aplicar(qint32 idMovimiento,
                                                                                qint32* idVenta) {
  // Cleared first, so that after a refusal neither Descuento() nor Mensaje() still shows the
  // previous call's outcome.
  mensaje_.clear();
  descuento_ = {};
  auto seguridad = Servicio<ServiciosSeguridad>();
  if (!seguridad->VerificarPermiso(kPermisoCredito, sesion_.usuario, QString(), false, false)) {
    mensaje_ = QStringLiteral("No tiene permiso para realizar esta función");
    ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::SinPermiso;
  }

  Leido l;
  if (!leer(idMovimiento, l) || !l.valido)
    return rehusar(Resultado::NoCalifica, QStringLiteral("El movimiento ya no está en la cuenta."));
  if (l.aplicaPrP)
    return rehusar(Resultado::NoCalifica, QStringLiteral("Este movimiento ya tiene descuento pronto pago"));
  if (l.idCuenta != QStringLiteral("CXCOBRAR") ||
      (l.origen != QStringLiteral("VENTA") && l.origen != QStringLiteral("NDVENTA")) || l.codigoOrigen <= 0)
    return rehusar(Resultado::NoCalifica,
                   QStringLiteral("Solo se puede aplicar descuentos Pronto Pago a movimientos originados por ventas"));
  // Set before the remaining checks, so the caller learns the sale even if the discount is then
  // refused.
  if (idVenta) *idVenta = l.codigoOrigen;
  if (ChequeosVenta(db_).VentaTieneDocumentoFiscal(l.codigoOrigen, false, false, false))
    return rehusar(Resultado::NoCalifica,
                   QStringLiteral("La venta correspondiente a este movimiento ya tiene una factura emitida y no se "
                                  "puede modificar el monto\r\nPuede reflejar el descuento Pronto Pago mediante una "
                                  "Nota de Crédito"));
  if (l.cancelado <= Monto())
    return rehusar(Resultado::NoCalifica,
                   QStringLiteral("Se requiere efectuar primero el pago para luego poder aplicar el descuento"));

  ProntoPago prontoPago(db_);
  ProntoPago::Regla regla;
  const TasaImpuesto tasa = prontoPago.SeleccionarDescuentoProntoPago(preguntas_, regla);
  if (tasa <= TasaImpuesto())
    return rehusar(Resultado::Cancelado, QStringLiteral("No se encontraron tasas de descuentos por Pronto Pago"));

  // Read again after the choice: another station may have granted it
  // meanwhile (silently refused), and the write relies on this reading.
  if (!leer(idMovimiento, l) || !l.valido || l.aplicaPrP) return Resultado::Conflicto;
  // Checked again on the new reading, since the settled amount may have changed while the user was
  // choosing.
  if (l.cancelado <= Monto())
    return rehusar(Resultado::NoCalifica,
                   QStringLiteral("Se requiere efectuar primero el pago para luego poder aplicar el descuento"));

  // One reading of the clock serves both the deadline test and the date written on the movement.
  const QDateTime ahora = sesion_.Ahora();
  const QDateTime limite = Limite(l.fechaValidacion, regla.dias);
  QString autorizadoPor = sesion_.usuario;
  // The late permission is asked only when the limit has passed or is unknown. The call may put
  // another user in autorizadoPor, which later goes to the event.
  if (!(limite.isValid() && limite > ahora) &&
      !seguridad->VerificarPermiso(kPermisoFueraDePlazo, sesion_.usuario, QString(), true, false,
                                   &autorizadoPor))
    return rehusar(Resultado::SinPermiso, QStringLiteral("No está autorizado para aplicar este descuento después de ") +
                                              QString::number(regla.dias) + QStringLiteral(" día(s)"));

  // The discount on the whole amount of the receivable, against what is
  // still owed; within the currency's smallest amount it settles it.
  Monto descuento, restante;
  // A receivable's amount is negative and what is settled positive, hence the changes of sign. For
  // -100.00 with 60.00 paid and a 5 percent rate, the discount is 5.00 and the remainder 40.00, so
  // it stands. With 98.00 paid only 2.00 remains and it is refused. With 95.004 paid the remainder
  // is 4.996, less than 0.01 away, so the discount becomes 4.996 and leaves no residue.
  try {
    const auto parte = tasa.aplicar(l.monto);
    // An empty product is thrown so that it ends in the same catch as other failures of this
    // arithmetic.
    if (!parte) throw std::overflow_error("discount");
    descuento = -*parte;
    restante = -(l.monto + l.cancelado);
    const Monto minimo = minimoMoneda(sesion_.decimalesMoneda);
    if (descuento - restante >= minimo)
      return rehusar(Resultado::NoCalifica, QStringLiteral("El monto del descuento es mayor que el monto restante"));
    // If the absolute value cannot be had, the smallest amount stands in for it, the test fails
    // and the discount is left as computed.
    if ((descuento - restante).absoluto().value_or(minimo) < minimo) descuento = restante;
  } catch (const std::exception&) {
    return rehusar(Resultado::Fallido, QStringLiteral("Los montos del movimiento exceden el rango permitido."));
  }
  // The adjustment above can bring the discount to zero: on a fully paid movement a discount of
  // 0.004 becomes the remaining 0 and is refused here.
  if (descuento <= Monto())
    return rehusar(Resultado::NoCalifica, QStringLiteral("El monto del descuento es mayor que el monto restante"));

  if (autorizadoPor.isEmpty()) autorizadoPor = sesion_.usuario;
  const Resultado r = escribir(idMovimiento, l, tasa, regla.dias, descuento, ahora, autorizadoPor);
  if (r == Resultado::Aplicado) {
    descuento_ = descuento;
    // Reached only after the commit, so a discount that was rolled back does not mark the
    // customer's balance.
    RegistroServicios::obtener<SaldosCuentas>()->MarcarSaldoCliente(l.idCliente);
  } else if (r == Resultado::Conflicto) {
    return rehusar(r, QStringLiteral("Conflicto de concurrencia"));
  } else if (!mensaje_.isEmpty()) {
    return rehusar(r, mensaje_);
  }
  return r;
}

DescuentoProntoPagoMovimiento::Resultado DescuentoProntoPagoMovimiento::escribir(qint32 idMovimiento,
                                                                                 const Leido& l,
                                                                                 const TasaImpuesto& tasa,
                                                                                 qint32 dias, const Monto& descuento,
                                                                                 const QDateTime& ahora,
                                                                                 const QString& autorizadoPor) {
  if (!db_.vBeginTrans()) {
    mensaje_ = QStringLiteral("No se pudo iniciar la transacción.");
    return Resultado::Fallido;
  }
  // Once the transaction is open, each failure leaves through here, so the rollback comes before
  // the text is stored. A conflict stores no text because Aplicar supplies its own.
  auto fallo = [&](Resultado r, const QString& motivo) {
    db_.vRollBackTrans();
    if (r != Resultado::Conflicto) mensaje_ = motivo;
    return r;
  };

  // Works on the same connection, inside the open transaction, so the reductions to the sale are
  // undone if a later step fails.
  ProntoPago prontoPago(db_);
  prontoPago.AlPaso = AlPasoVenta;
  if (!prontoPago.AplicarDescuentoProntoPagoVenta(l.codigoOrigen, tasa) ||
      !prontoPago.ReducirImpuestosVenta(idMovimiento, ProntoPago::Desglose::MovimientoCuenta, tasa))
    return fallo(prontoPago.Conflicto() ? Resultado::Conflicto : Resultado::Fallido, prontoPago.Motivo());

  // Without an open lot the update stores null, not 0.
  const qint32 lote = sesion_.LoteAbierto(db_);
  qint32 n = 0;
  // The discount is added to both Cancelado and Haber: 60.00 settled plus 5.00 gives 65.00. The
  // new totals are written as absolute values computed from the earlier reading, so the WHERE must
  // prove that the row is still the one that was read.
  if (!paso(Paso::Movimiento) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("UPDATE MovimientoCuenta SET DescuentoPrP = ") + dinero() +
              QStringLiteral(", AplicaPrP = 1, AlicuotaPrP = CAST(? AS DECIMAL(19,8)), DiasPrP = ?, Cancelado = ") +
              dinero() + QStringLiteral(", Haber = ") + dinero() +
              QStringLiteral(", DescuentoPrPRealizadoPor = ?, DescuentoPrPFecha = ?, idLoteTransporte = ?, RWVS = "
                             "RWVS + 1 WHERE idMovimientoCuenta = ? AND RWVS = ? AND AplicaPrP = 0 AND Valido = 1 "
                             "AND Anulado = 0 AND Cancelado = ") +
              dinero(),
          &n,
          {descuento.toStringFijo(), tasa.toString(), dias, (l.cancelado + descuento).toStringFijo(),
           (l.haber + descuento).toStringFijo(), sesion_.usuario, ahora,
           lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)), idMovimiento, l.rwvs,
           l.cancelado.toStringFijo()},
          {.avisarError = false}))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo guardar el descuento del movimiento."));
  // No row matched: the movement was changed, annulled, invalidated or discounted after the second
  // reading. Going on would leave the sale reduced without its movement.
  if (n != 1) return fallo(Resultado::Conflicto, {});

  // Written through db_, so the event and the discount stand or fall together. The event carries
  // whoever authorised it, while the movement row keeps the session's user.
  if (!paso(Paso::Evento) ||
      !Servicio<ServiciosSeguridad>()->RegistrarEvento(
          kTipoEvento, QStringLiteral("PRPM"),
          QStringLiteral("Descuento Pronto Pago de ") + descuento.toString() + QStringLiteral(" (tasa ") +
              tasa.toString() + QStringLiteral(") al movimiento de cuenta ") + QString::number(idMovimiento) +
              QStringLiteral(", venta ") + QString::number(l.codigoOrigen),
          idMovimiento, l.idCliente, 0, &db_, autorizadoPor))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo registrar el evento del descuento."));
  // A refused or failed commit is rolled back like any other step; Aplicado is returned only past
  // this point.
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo confirmar el descuento."));
  return Resultado::Aplicado;
}
