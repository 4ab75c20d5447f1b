/*
 * Keeps the amounts of ledger movements consistent as payments, credit uses, discounts and voids
 * reach them. AplicarEfecto holds the arithmetic and the limits and works purely in memory.
 * AplicarEfectoGuardado reads the row, passes it through AplicarEfecto and writes the outcome with
 * an UPDATE that matches just while the row is as it was read. A new movement gets its signs from
 * AplicarSignoMovimiento, and the limits in AplicarEfecto depend on those signs.
 */
#include "cuentas/LibroCuentas.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// A batch of 0 or below becomes a typed integer null, so the column is stored as NULL and not as a
// batch number.
QVariant LoteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

// Returns false so that a check can set the reason and leave in one statement; `motivo` may be
// null.
bool rechazar(QString* motivo, const QString& texto) {
  if (motivo) *motivo = texto;
  return false;
}

// The effects that settle (rather than undo) need a movement that counts.
bool liquida(LibroCuentas::Efecto e) {
  return e == LibroCuentas::Efecto::PagoDeCargo || e == LibroCuentas::Efecto::ConsumoDeCredito ||
         e == LibroCuentas::Efecto::DescuentoProntoPago;
}

}  // namespace

// One row is enough, since just its existence matters. A failed query gives nullopt and not false,
// so callers must test for a value before reading the answer.
std::optional<bool> LibroCuentas::TienePagosMovimiento(ClaseCuenta clase, const QString& origen,
                                                       qint32 codigoOrigen) {
  clsRecordset rs;
  // Any payment counts, voided or not: a voided payment still names the
  // document in the ledger's history.
  if (!db_.AbrirRsParam(rs,
                        db_.Sintaxis().LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT D.idPagosCuenta_Detalle FROM PagosCuenta_Detalle D INNER JOIN "
                                              "MovimientoCuenta M ON D.idMovimientoCuenta = M.idMovimientoCuenta "
                                              "WHERE M.idCuenta = ? AND M.idOrigenMovimientoCuenta = ? AND "
                                              "M.CodigoOrigen = ?")),
                        {DatosClaseCuenta::De(clase).codigo, origen, codigoOrigen},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  return !rs.Eof();
}

// For an amount of 100, a charge ends with Debe 100, Haber 0 and Monto -100; a credit with Haber
// 100, Debe 0 and Monto 100. Calling it again on the same charge would put -100 in Debe, so it is
// meant for a movement still unsigned.
void LibroCuentas::AplicarSignoMovimiento(typeMovimientoCuenta& m, bool cargo) {
  if (cargo) {
    m.Debe = m.Monto;
    m.Haber = ::Monto();
  } else {
    m.Haber = m.Monto;
    m.Debe = ::Monto();
  }
  // The sign is turned after Debe has taken the amount; the other way round Debe would be
  // negative.
  if (cargo) {
    m.Monto = -m.Monto;
    m.MontoBruto = -m.MontoBruto;
  }
  m.Cancelado = ::Monto();
}

bool LibroCuentas::AplicarEfecto(Estado& e, Efecto efecto, const Aplicacion& a, QString* motivo) {
  const ::Monto& x = a.monto;
  // The work is done on a copy: a chain of sums that fails halfway, or a result out of limits,
  // leaves the caller's state as it was.
  Estado n = e;
  // The result goes to `r` after the sum is complete, so `r` may be the same object as `p`, as in
  // the calls below. An overflow returns false and stops the && chain.
  auto suma = [](const ::Monto& p, const ::Monto& q, ::Monto& r) {
    const auto s = p.sumar(q);
    if (!s) return false;
    r = *s;
    return true;
  };
  auto resta = [](const ::Monto& p, const ::Monto& q, ::Monto& r) {
    const auto s = p.restar(q);
    if (!s) return false;
    r = *s;
    return true;
  };
  bool ok = true;
  switch (efecto) {
    case Efecto::PagoDeCargo:
      if (x.esNegativo()) return rechazar(motivo, QStringLiteral("El monto a pagar no puede ser negativo."));
      ok = suma(n.Cancelado, x, n.Cancelado) && suma(n.Haber, x, n.Haber);
      break;
    case Efecto::ConsumoDeCredito:
      // An annulment entry applies a negative amount the same way.
      ok = resta(n.Cancelado, x, n.Cancelado) && suma(n.Debe, x, n.Debe);
      break;
    // The withholdings of the voided detail are taken back here alone; the other effects ignore
    // those two fields of `a`.
    case Efecto::AnulacionDePago:
      ok = resta(n.Cancelado, x, n.Cancelado) && resta(n.Haber, x, n.Haber) &&
           resta(n.TotalRetencionesIVA, a.retencionImpuesto, n.TotalRetencionesIVA) &&
           resta(n.TotalRetencionesOtros, a.retencion, n.TotalRetencionesOtros);
      break;
    case Efecto::AnulacionDeRebaja:
      ok = suma(n.Cancelado, x, n.Cancelado) && resta(n.Debe, x, n.Debe);
      break;
    case Efecto::DescuentoProntoPago:
      if (x.esNegativo()) return rechazar(motivo, QStringLiteral("El descuento no puede ser negativo."));
      // The discount is a credit that also counts as settled.
      ok = suma(n.Cancelado, x, n.Cancelado) && suma(n.Haber, x, n.Haber);
      break;
  }
  if (!ok) return rechazar(motivo, QStringLiteral("El monto está fuera del rango permitido."));
  // What is open stays between 0 and the movement's amount, whichever its
  // sign: nothing is paid, consumed or voided beyond what there is.
  const auto abierto = n.Monto.sumar(n.Cancelado);
  if (!abierto) return rechazar(motivo, QStringLiteral("El monto está fuera del rango permitido."));
  // With a charge of -100 and Cancelado 30, -70 is open: paying 70 leaves 0 and passes, paying 80
  // would leave 10 and is refused. Voiding 30 brings it back to -100, while voiding 40 would give
  // -110, below Monto, and is refused.
  const bool dentro = n.Monto.esNegativo() ? (*abierto <= ::Monto() && *abierto >= n.Monto)
                                           : (*abierto >= ::Monto() && *abierto <= n.Monto);
  if (!dentro)
    return rechazar(motivo, liquida(efecto)
                                ? QStringLiteral("El monto aplicado excede el saldo pendiente del movimiento.")
                                : QStringLiteral("El monto anulado excede lo aplicado al movimiento."));
  e = n;
  return true;
}

LibroCuentas::Resultado LibroCuentas::AplicarEfectoGuardado(qint32 idMovimientoCuenta, Efecto efecto,
                                                             const Aplicacion& a, const QDateTime& fechaPago,
                                                             qint32 lote, QString& motivo, Estado* estado) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Monto, Cancelado, Debe, Haber, TotalRetencionesIVA, "
                                       "TotalRetencionesOtros, Valido, Anulado, RWVS FROM MovimientoCuenta WHERE "
                                       "idMovimientoCuenta = ?"),
                        {idMovimientoCuenta}, {.soloAvance = true, .avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer el movimiento de la cuenta.");
    return Resultado::Error;
  }
  if (rs.Eof()) {
    motivo = TextoConflicto();
    return Resultado::Conflicto;
  }
  // A void skips this check, so it can still be undone on a movement that is invalid or annulled.
  if (liquida(efecto) && (!rs.Logico(QStringLiteral("Valido")) || rs.Logico(QStringLiteral("Anulado")))) {
    motivo = TextoConflicto();
    return Resultado::Conflicto;
  }
  const Estado leido{rs.MontoCampo(QStringLiteral("Monto")),
                     rs.MontoCampo(QStringLiteral("Cancelado")),
                     rs.MontoCampo(QStringLiteral("Debe")),
                     rs.MontoCampo(QStringLiteral("Haber")),
                     rs.MontoCampo(QStringLiteral("TotalRetencionesIVA")),
                     rs.MontoCampo(QStringLiteral("TotalRetencionesOtros"))};
  // The stamp read here is the one the UPDATE must still find; each write raises it by one.
  const qint32 sello = rs.Entero(QStringLiteral("RWVS"));
  rs.Close();
  Estado nuevo = leido;
  if (!AplicarEfecto(nuevo, efecto, a, &motivo)) return Resultado::Rechazado;

  // Voids and discounts leave FechaUltimoPago as it was.
  const bool fecha = efecto == Efecto::PagoDeCargo || efecto == Efecto::ConsumoDeCredito;
  QString sql = QStringLiteral(
      "UPDATE MovimientoCuenta SET Cancelado = ?, Debe = ?, Haber = ?, TotalRetencionesIVA = ?, "
      "TotalRetencionesOtros = ?, RWVS = ?");
  // The order of the values must follow the placeholders, including the optional columns appended
  // below and then the three of the WHERE.
  QVariantList valores{nuevo.Cancelado.toStringFijo(), nuevo.Debe.toStringFijo(), nuevo.Haber.toStringFijo(),
                       nuevo.TotalRetencionesIVA.toStringFijo(), nuevo.TotalRetencionesOtros.toStringFijo(),
                       sello + 1};
  if (fecha) {
    sql += QStringLiteral(", FechaUltimoPago = ?");
    valores << QVariant(fechaPago);
  }
  // The discount writes no batch; everything else carries the open one.
  if (efecto != Efecto::DescuentoProntoPago) {
    sql += QStringLiteral(", idLoteTransporte = ?");
    valores << LoteONulo(lote);
  }
  // If another posting wrote the row since the read, RWVS or Cancelado no longer matches and no
  // row is updated, so the state computed from old amounts cannot overwrite the newer one.
  sql += QStringLiteral(" WHERE idMovimientoCuenta = ? AND RWVS = ? AND Cancelado = ?");
  valores << idMovimientoCuenta << sello << leido.Cancelado.toStringFijo();
  // Repeated in the WHERE because the earlier check saw the row as it was at the read, and it may
  // have been annulled since.
  if (liquida(efecto)) {
    sql += QStringLiteral(" AND Valido = ") + db_.Sintaxis().sTrue() + QStringLiteral(" AND Anulado = ") +
           db_.Sintaxis().sFalse();
  }
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo actualizar el movimiento de la cuenta.");
    return Resultado::Error;
  }
  // The statement succeeded but matched no row: this is a conflict, not an error.
  if (n != 1) {
    motivo = TextoConflicto();
    return Resultado::Conflicto;
  }
  if (estado) *estado = nuevo;
  return Resultado::Aplicado;
}
