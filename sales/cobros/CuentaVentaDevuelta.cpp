/*
 * Works out and posts what a return does to the receivable of the sale it gives back. Pendiente
 * and SaldoAFavorPendiente read the ledger, ParteACuenta and TextoParteACuenta compute and word
 * the split, and Cancelar and DevolverSaldoAFavor write it, sharing escribirNota for the credit
 * note. Cancelar reads the balances again before it writes, so an amount worked out earlier is
 * refused once it no longer fits. A failure midway leaves rows written, which the caller must roll
 * back.
 */
#include "cobros/CuentaVentaDevuelta.h"

#include <QVariant>

#include <algorithm>
#include <vector>

#include "RegistroServicios.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cobros/AcuerdoCreditoVenta.h"
#include "cobros/CuentaPorCobrarVenta.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

// Failures are told by the posting after its rollback.
constexpr OpcionesSQL kCallar{.avisarError = false};
constexpr OpcionesRs kSilencio{.avisarError = false};
QVariant fijo(const Monto& m) { return m.toStringFijo(); }
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

// The open receivables of a sale: the rows of its own origin, valid, not
// annulled, with something left to settle.
QString condicionAbiertas(const clsSQLSyntaxEngine& s) {
  // Starts at FROM and holds one placeholder, the sale's id, so a caller puts its SELECT list in
  // front. A debt is negative and Cancelado grows against it: -100 with 40 settled sums to -60 and
  // is open, with 100 settled it sums to 0 and is not.
  return QStringLiteral(" FROM MovimientoCuenta WHERE idCuenta = 'CXCOBRAR' AND idOrigenMovimientoCuenta = 'VENTA' "
                        "AND CodigoOrigen = ? AND Valido = ") +
         s.sTrue() + QStringLiteral(" AND Anulado = ") + s.sFalse() + QStringLiteral(" AND Monto + Cancelado < 0");
}

struct Abierta {
  qint32 id = 0;
  QString idCliente;
  Monto monto, cancelado, haber;
  qint32 rwvs = 0;
};

}  // namespace

// The smaller of the two, or zero when either is zero or negative: a return of 80 against 50 owed
// cancels 50 and leaves 30 to give back; one of 30 cancels 30.
Monto CuentaVentaDevuelta::ParteACuenta(const Monto& total, const Monto& pendiente) {
  if (!(Monto() < total) || !(Monto() < pendiente)) return Monto();
  return std::min(total, pendiente);
}

std::optional<Monto> CuentaVentaDevuelta::Pendiente(qint32 idVenta) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT SUM(Monto + Cancelado) AS Abierto") + condicionAbiertas(db_.Sintaxis()),
                        {idVenta}, kSilencio))
    return std::nullopt;
  // SUM over no rows gives NULL, which here means nothing is owed; a failed read returns nullopt
  // instead, and the two must not be confused. The sign is turned because the open sum is
  // negative: -60 becomes 60.
  if (rs.Eof() || rs.EsNulo(QStringLiteral("Abierto"))) return Monto();
  return -rs.MontoCampo(QStringLiteral("Abierto"));
}

// Settles `monto` on both sides: Cancelado goes up on the receivables and down on the credit note
// by the same amount, so Monto + Cancelado summed over all these rows is not changed by the
// application. `impuestos` must not be null when `escribirNota` is true and there is an amount to
// cancel.
bool CuentaVentaDevuelta::Cancelar(const EncabezadoVenta& devolucion, const Monto& monto,
                                   IImpuestosMovimientoCuenta* impuestos, bool escribirNota, QString& motivo) {
  if (!(Monto() < monto)) return true;
  const qint32 idVenta = devolucion.idVentaAfectada;
  const auto fallo = [&](const QString& m) {
    motivo = m;
    return false;
  };
  // The receivables, read (and on MariaDB locked) as they are now.
  std::vector<Abierta> abiertas;
  {
    clsRecordset rs;
    const QString bloqueo =
        db_.Sintaxis().SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimientoCuenta, idCliente, Monto, Cancelado, Haber, RWVS") +
                              condicionAbiertas(db_.Sintaxis()) + QStringLiteral(" ORDER BY idMovimientoCuenta") +
                              bloqueo,
                          {idVenta}, kSilencio))
      return fallo(QStringLiteral("No se pudo leer la cuenta por cobrar de la venta %1.").arg(idVenta));
    for (; !rs.Eof(); rs.MoveNext())
      abiertas.push_back({rs.Valor(0).toInt(), rs.Valor(1).toString(), rs.MontoCampo(QStringLiteral("Monto")),
                          rs.MontoCampo(QStringLiteral("Cancelado")), rs.MontoCampo(QStringLiteral("Haber")),
                          rs.Valor(5).toInt()});
  }
  Monto pendiente;
  // Each open sum is negative, so subtracting adds it up: rows open by -60 and -30 give 90. A
  // `monto` above that is refused, not applied in part.
  for (const Abierta& a : abiertas) pendiente -= a.monto + a.cancelado;
  if (abiertas.empty() || pendiente < monto)
    return fallo(QStringLiteral("La cuenta por cobrar de la venta %1 cambió mientras se preparaba la devolución. "
                                "Intente de nuevo.")
                     .arg(idVenta));
  // The sale may have been charged to another customer, so the payments, and a note written here,
  // go to the one on the oldest open row; the return's own serves only when that row names none.
  const QString idCliente = abiertas.front().idCliente.isEmpty() ? devolucion.idCliente : abiertas.front().idCliente;
  const QDateTime fecha = sesion_.Ahora();

  // The return's credit note: written now for the part it cancels, or the
  // one the posting wrote for the whole return.
  qint32 idNota = 0;
  if (escribirNota) {
    // `this->` is needed because the bool parameter hides the method of the same name.
    if (!this->escribirNota(devolucion, idCliente, monto, impuestos, idNota, motivo)) return false;
  } else {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE idCuenta = 'CXCOBRAR' "
                                         "AND idOrigenMovimientoCuenta = 'NCVENTA' AND CodigoOrigen = ? ORDER BY "
                                         "idMovimientoCuenta DESC"),
                          {devolucion.idVenta}, kSilencio) ||
        rs.Eof())
      return fallo(QStringLiteral("No se encontró la nota de crédito de la devolución %1.").arg(devolucion.idVenta));
    idNota = rs.Valor(0).toInt();
  }
  clsRecordset rn;
  if (!db_.AbrirRsParam(rn, QStringLiteral("SELECT Monto, Cancelado, Debe FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                        {idNota}, kSilencio) ||
      rn.Eof())
    return fallo(QStringLiteral("No se pudo leer la nota de crédito de la devolución %1.").arg(devolucion.idVenta));
  const Monto notaMonto = rn.MontoCampo(QStringLiteral("Monto")), notaCancelado = rn.MontoCampo(QStringLiteral("Cancelado")),
              notaDebe = rn.MontoCampo(QStringLiteral("Debe"));
  // A note is positive and using it makes Cancelado negative, so the sum is the credit left: 80
  // with -20 leaves 60, and cancelling 70 fails here.
  if (notaMonto + notaCancelado < monto)
    return fallo(QStringLiteral("La nota de crédito de la devolución %1 no alcanza para la cuenta de la venta.")
                     .arg(devolucion.idVenta));

  // The payment that uses the credit, and its credit companion, as the
  // account window records one: the payment's amount is the money it
  // takes (what it settles less the credit used, none here), its
  // companion's the credit. A payment that also counted the credit as
  // money would be booked as a collection no money came with.
  const qint32 lote = sesion_.LoteAbierto(db_);
  const QVariant loteV = lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int));
  const QString insertar = QStringLiteral(
      "INSERT INTO PagosCuenta (idLoteTransporte, idCliente, Fecha, idCobrador, Monto, RealizadoPor, "
      "BaseRetencionMonto, RetencionMonto, BaseRetencionImpuesto, RetencionImpuesto, Valido, Anulado, RebajaCredito, "
      "RebajaCreditoidPagoCuenta, idCompania, idSedeCompania) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 1, 0, ?, ?, ?, ?)");
  const QVariant cobrador = textoONulo(devolucion.idUsuario.left(20));
  if (!db_.EjecutarSQLParam(insertar, nullptr,
                            {loteV, idCliente, fecha, cobrador, fijo(Monto()), textoONulo(sesion_.usuario), fijo(Monto()),
                             0, QVariant(QMetaType(QMetaType::Int)), textoONulo(sesion_.idCompania),
                             textoONulo(sesion_.idSedeCompania)},
                            kCallar))
    return fallo(QStringLiteral("No se pudo registrar la aplicación de la devolución a la cuenta de la venta."));
  // Read before the next insert, which would replace the last id; the companion row stores it in
  // RebajaCreditoidPagoCuenta to point back to this payment.
  const qint32 idPago = static_cast<qint32>(db_.UltimoIdInsertado());
  if (idPago <= 0 ||
      !db_.EjecutarSQLParam(insertar, nullptr,
                            {loteV, idCliente, fecha, cobrador, fijo(monto), textoONulo(sesion_.usuario), fijo(monto), 1,
                             idPago, textoONulo(sesion_.idCompania), textoONulo(sesion_.idSedeCompania)},
                            kCallar))
    return fallo(QStringLiteral("No se pudo registrar la aplicación de la devolución a la cuenta de la venta."));
  const qint32 idCredito = static_cast<qint32>(db_.UltimoIdInsertado());

  const QString detalle = QStringLiteral(
      "INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, Saldo, MontoAPagar, TotalPago) VALUES (?, "
      "?, ?, ?, ?)");
  const QString error = QStringLiteral("Error al intentar actualizar datos del Movimiento de Cuenta");
  Monto resta = monto;
  // With 60 and 30 open and 80 to apply, the first row takes 60 and the second 20. The sum checked
  // above covers `monto` and each row is open by more than 0, so the loop ends with nothing left
  // over.
  for (const Abierta& a : abiertas) {
    if (!(Monto() < resta)) break;
    const Monto abierto = -(a.monto + a.cancelado);
    const Monto aplicar = std::min(abierto, resta);
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(detalle, nullptr, {idPago, a.id, fijo(abierto), fijo(aplicar), fijo(aplicar)}, kCallar) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = ?, Haber = ?, FechaUltimoPago = "
                                             "?, RWVS = RWVS + 1 WHERE idMovimientoCuenta = ? AND RWVS = ? AND "
                                             "Cancelado = ?"),
                              &n, {fijo(a.cancelado + aplicar), fijo(a.haber + aplicar), fecha, a.id, a.rwvs,
                                   fijo(a.cancelado)},
                              kCallar))
      return fallo(error + QString::number(a.id));
    // No row matched: RWVS or Cancelado is no longer what was read, so something else changed the
    // receivable, and writing Cancelado and Haber from the old values would lose that change.
    if (n != 1) return fallo(QStringLiteral("Conflicto de concurrencia"));
    resta -= aplicar;
  }
  qint32 n = 0;
  // The mirror of the loop for the note: using 80 of an untouched note of 80 takes Cancelado from
  // 0 to -80 and raises Debe by 80, which leaves its open sum at 0. The test on Cancelado guards
  // this UPDATE against a change since the note was read.
  if (!db_.EjecutarSQLParam(detalle, nullptr, {idCredito, idNota, fijo(notaMonto + notaCancelado), fijo(monto), fijo(monto)},
                            kCallar) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = ?, Debe = ?, FechaUltimoPago = ?, "
                                           "RWVS = RWVS + 1 WHERE idMovimientoCuenta = ? AND Cancelado = ?"),
                            &n, {fijo(notaCancelado - monto), fijo(notaDebe + monto), fecha, idNota, fijo(notaCancelado)},
                            kCallar) ||
      n != 1)
    return fallo(error + QString::number(idNota));
  RegistroServicios::obtener<SaldosCuentas>()->MarcarSaldoCliente(idCliente);
  return true;
}

// Works on a copy, because Generar changes the header it receives. The customer must go into that
// copy: for a credit note Generar takes it from the header, not from the agreement.
bool CuentaVentaDevuelta::escribirNota(const EncabezadoVenta& devolucion, const QString& idCliente, const Monto& monto,
                                       IImpuestosMovimientoCuenta* impuestos, qint32& idNota, QString& motivo) {
  EncabezadoVenta parte = devolucion;
  parte.idCliente = idCliente;
  // The total is negative, as in any return, and the tax keeps the return's sign: with a total of
  // -118 and tax of -18, a part of 59 gets -18 * 59 / 118 = -9. A zero total is tested first
  // because it is the divisor.
  parte.GranTotal = -monto;
  // Its tax in the share the part is of the return.
  parte.Impuestos = devolucion.GranTotal.esCero()
                        ? Monto()
                        : (devolucion.Impuestos * monto / -devolucion.GranTotal).redondear(sesion_.decimalesMoneda);
  AcuerdoCreditoVenta nota;
  nota.NotaCredito = true;
  nota.idCliente = idCliente;
  return CuentaPorCobrarVenta(db_, sesion_).Generar(parte, nota, *impuestos, idNota, motivo);
}

// Starts from what was settled on the cash sale's receivables and takes off the credit notes of
// its other returns: 50 settled and a note of 20 leave 30, while notes of 70 give 0, not -20.
// nullopt means a read failed, zero that nothing is left to give back.
std::optional<Monto> CuentaVentaDevuelta::SaldoAFavorPendiente(qint32 idVenta, qint32 propia) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // What the sale's receivable of a cash sale had settled: the part its
  // customer's balance paid (a cash sale owes nothing else)...
  clsRecordset pagado;
  if (!db_.AbrirRsParam(pagado,
                        QStringLiteral("SELECT M.Cancelado FROM MovimientoCuenta M WHERE M.idCuenta = 'CXCOBRAR' AND "
                                       "M.idOrigenMovimientoCuenta = 'VENTA' AND M.CodigoOrigen = ? AND M.Valido = ") +
                            s.sTrue() + QStringLiteral(" AND M.Anulado = ") + s.sFalse() +
                            QStringLiteral(" AND EXISTS (SELECT V.idVenta FROM Ventas V WHERE V.idVenta = ? AND "
                                           "V.VentaACredito = ") +
                            s.sFalse() + QLatin1Char(')'),
                        {idVenta, idVenta}, kSilencio))
    return std::nullopt;
  Monto resto;
  for (; !pagado.Eof(); pagado.MoveNext()) resto += pagado.MontoCampo(QStringLiteral("Cancelado"));
  if (!(Monto() < resto)) return Monto();
  // ... less the credit notes of its other returns, each given back to the
  // customer already (or spent on what the sale owed).
  clsRecordset notas;
  if (!db_.AbrirRsParam(notas,
                        QStringLiteral("SELECT N.Monto FROM MovimientoCuenta N INNER JOIN Ventas R ON N.CodigoOrigen = "
                                       "R.idVenta WHERE N.idCuenta = 'CXCOBRAR' AND N.idOrigenMovimientoCuenta = "
                                       "'NCVENTA' AND N.Valido = ") +
                            s.sTrue() + QStringLiteral(" AND N.Anulado = ") + s.sFalse() +
                            QStringLiteral(" AND R.idVentaAfectada = ? AND R.idVenta <> ? AND R.idVenta <> ? AND "
                                           "R.Anulado = ") +
                            s.sFalse(),
                        {idVenta, idVenta, propia}, kSilencio))
    return std::nullopt;
  for (; !notas.Eof(); notas.MoveNext()) resto -= notas.MontoCampo(QStringLiteral("Monto"));
  return Monto() < resto ? resto : Monto();
}

// Stops at the credit note: no payment rows are written, so its whole amount stays open. Unlike
// Cancelar, it credits the return's own customer. `impuestos` must not be null when `monto` is
// above 0.
bool CuentaVentaDevuelta::DevolverSaldoAFavor(const EncabezadoVenta& devolucion, const Monto& monto,
                                              IImpuestosMovimientoCuenta* impuestos, QString& motivo) {
  if (!(Monto() < monto)) return true;
  qint32 idNota = 0;
  if (!escribirNota(devolucion, devolucion.idCliente, monto, impuestos, idNota, motivo)) {
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo devolver al cliente su saldo a favor.");
    return false;
  }
  return true;
}

// Lists the first two parts only when they are above zero, but the box line always appears. With
// 100 in total, 30 `aFavor` and 20 `aCuenta`, `enCaja` should be 50; the figures are shown as
// received, so the caller must make them add up.
QString CuentaVentaDevuelta::TextoParteACuenta(const Monto& total, const Monto& aFavor, const Monto& aCuenta,
                                               const Monto& enCaja) {
  const auto enMoneda = [](const Monto& m) {
    return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda);
  };
  const QString crlf = QStringLiteral("\r\n");
  QString t = QStringLiteral("Esta devolución es de ") + enMoneda(total) + QStringLiteral(", pero no todo se devuelve por caja:");
  if (Monto() < aFavor)
    t += crlf + QStringLiteral("- ") + enMoneda(aFavor) +
         QStringLiteral(" vuelven al saldo a favor del cliente en su cuenta, porque la venta se pagó en parte con ese "
                        "saldo a favor;");
  if (Monto() < aCuenta)
    t += crlf + QStringLiteral("- ") + enMoneda(aCuenta) +
         QStringLiteral(" cancelan lo que el cliente aún debía de la venta;");
  t += crlf + QStringLiteral("- ") + enMoneda(enCaja) + QStringLiteral(" se devuelven por caja.") + crlf + crlf +
       QStringLiteral("¿Desea continuar con la devolución?");
  return t;
}
