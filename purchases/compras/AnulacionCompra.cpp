/*
 * Deletes a purchase with its payable, cash payments and pictures, or only takes it out of the
 * purchase book when a cash payment lies in a closed shift. Leer takes a snapshot, Impedimento
 * judges it, and Eliminar or QuitarDelLibro writes from that snapshot, so a caller reads first and
 * passes the Estado on unchanged. The RWVS stamps in it guard the writes to Compras and to the
 * payables: a row altered since the reading matches no statement, and the transaction is rolled
 * back. EliminarDentro is the part of the removal that can also run inside a transaction opened by
 * its caller.
 */
#include "compras/AnulacionCompra.h"

#include <QVariant>

#include "caja/BloqueoCaja.h"
#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/LibroCuentas.h"
#include "cuentas/SaldosCuentasLibro.h"

namespace {

// A lot number of zero or less is bound as a null of type Int: 12 gives 12, 0 gives NULL.
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

// The stamp is read together with the key because Eliminar deletes each payable by both.
const QString kPagables = QStringLiteral(
    "SELECT idMovimientoCuenta, idOrigenMovimientoCuenta, RWVS FROM MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND "
    "idOrigenMovimientoCuenta IN ('COMPRA', 'NCCOMPRA') AND CodigoOrigen = ? ORDER BY idMovimientoCuenta");

// A row in JornadaCaja is what makes a shift closed; a movement whose idJornada has no row there
// is in an open shift. This query and kCajaAbierta split the purchase's movements by that one
// test, so they must change together.
const QString kCajaCerrada = QStringLiteral(
    "SELECT MC.idMovimiento FROM MovimientoCaja MC INNER JOIN JornadaCaja J ON MC.idJornada = J.idJornada WHERE "
    "MC.idCompra = ?");

const QString kCajaAbierta = QStringLiteral(
    "SELECT MC.idCaja FROM MovimientoCaja MC WHERE MC.idCompra = ? AND NOT EXISTS (SELECT J.idJornada FROM "
    "JornadaCaja J WHERE J.idJornada = MC.idJornada)");

}  // namespace

AnulacionCompra::AnulacionCompra(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

QString AnulacionCompra::TextoPreguntaLibro() {
  return QString::fromUtf8(
      "No se puede anular este registro porque está relacionado a un movimiento de caja cuya jornada está "
      "cerrada.\n\n¿Desea quitar este registro del libro de compras?");
}

// The text for JornadaCerrada is a question, not a plain refusal: a yes to it is carried out by
// QuitarDelLibro.
QString AnulacionCompra::Mensaje(Resultado r) {
  switch (r) {
    case Resultado::Eliminada:
      return QString::fromUtf8("Elemento eliminado con éxito");
    case Resultado::QuitadaDelLibro:
      return QStringLiteral("Movimiento eliminado del Libro de Compras");
    case Resultado::NoExiste:
      return QStringLiteral("La compra ya no existe.");
    case Resultado::ConPagos:
      return QString::fromUtf8(
          "No se puede eliminar este movimiento porque existen pagos válidos relacionados al mismo.");
    case Resultado::ConComprobante:
      return QString::fromUtf8(
          "No se puede eliminar esta compra porque ya se emitió su comprobante de retención de IVA.");
    case Resultado::JornadaCerrada:
      return TextoPreguntaLibro();
    case Resultado::Conflicto:
      return QStringLiteral("Conflicto de concurrencia");
    case Resultado::Fallido:
      return QStringLiteral("No se pudo eliminar la compra.");
  }
  // Reached only by a value outside the enum, since the switch names each enumerator and has no
  // default.
  return {};
}

// Two outcomes are kept apart: nullopt when a query failed, and an Estado with idCompra 0 when the
// purchase is not in this company and branch. It is used before the transaction and again inside
// it, on the same connection.
std::optional<AnulacionCompra::Estado> AnulacionCompra::Leer(qint32 idCompra) {
  Estado e;
  const SesionCaja& s = o_.sesion;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT RWVS, Fiscal, ComprobanteRetencionEmitido, idProveedor FROM Compras "
                                       "WHERE idCompra = ? AND idCompania = ? AND idSedeCompania = ?"),
                        {idCompra, s.idCompania, s.idSedeCompania}, {.avisarError = false}))
    return std::nullopt;
  if (rs.Eof()) return e;
  e.idCompra = idCompra;
  e.RWVS = rs.Entero(QStringLiteral("RWVS"));
  e.Fiscal = rs.Logico(QStringLiteral("Fiscal"));
  e.ComprobanteEmitido = rs.Logico(QStringLiteral("ComprobanteRetencionEmitido"));
  e.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  clsRecordset c;
  if (!db_.AbrirRsParam(c, kPagables, {idCompra}, {.avisarError = false})) return std::nullopt;
  QStringList origenes;
  for (; !c.Eof(); c.MoveNext()) {
    e.cuentas.push_back({c.Entero(QStringLiteral("idMovimientoCuenta")), c.Entero(QStringLiteral("RWVS"))});
    origenes << c.Texto(QStringLiteral("idOrigenMovimientoCuenta")).trimmed().toUpper();
  }
  LibroCuentas libro(db_);
  origenes.removeDuplicates();
  // Payments are asked for once per distinct origin, not per row: COMPRA, COMPRA and NCCOMPRA make
  // two questions. One yes sets conPagos for good, and an answer that could not be read ends the
  // whole reading instead of passing for "no payments".
  for (const QString& origen : origenes) {
    const std::optional<bool> pagos = libro.TienePagosMovimiento(ClaseCuenta::Pagar, origen, idCompra);
    if (!pagos) return std::nullopt;
    e.conPagos = e.conPagos || *pagos;
  }
  clsRecordset j;
  if (!db_.AbrirRsParam(j, kCajaCerrada, {idCompra}, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  e.jornadaCerrada = !j.Eof();
  clsRecordset a;
  if (!db_.AbrirRsParam(a, kCajaAbierta, {idCompra}, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  // The count is of movements, the list of distinct registers: payments in registers 1, 1 and 2
  // give 3 movements and two registers. EliminarDentro locks by the list and checks its delete
  // against the count.
  for (; !a.Eof(); a.MoveNext()) {
    ++e.movimientosCaja;
    const QString caja = a.Texto(QStringLiteral("idCaja"));
    if (!e.cajas.contains(caja)) e.cajas << caja;
  }
  return e;
}

// The order decides which reason is told when several apply. The closed shift comes last, so
// JornadaCerrada also means that neither payments nor an issued voucher were found.
AnulacionCompra::Resultado AnulacionCompra::Impedimento(const Estado& e) {
  if (e.idCompra == 0) return Resultado::NoExiste;
  if (e.conPagos) return Resultado::ConPagos;
  if (e.ComprobanteEmitido) return Resultado::ConComprobante;
  if (e.jornadaCerrada) return Resultado::JornadaCerrada;
  return Resultado::Eliminada;
}

// Expects the stamp as Eliminar has already raised it, because this reading sees the transaction's
// own update. Nullopt means go on; a value is the reason to stop.
std::optional<AnulacionCompra::Resultado> AnulacionCompra::revisarDentro(const Estado& e) {
  if (!paso(Paso::Pagos)) return Resultado::Fallido;
  // Read again on this transaction, the row already held: a payment, a
  // voucher or a closing committed since the question.
  std::optional<Estado> ahora = Leer(e.idCompra);
  if (!ahora) return Resultado::Fallido;
  const Resultado r = Impedimento(*ahora);
  if (r != Resultado::Eliminada) return r;
  // Even with nothing in the way the snapshot can be old: a cash payment added or removed since
  // changes the count that EliminarDentro relies on.
  if (ahora->RWVS != e.RWVS || ahora->movimientosCaja != e.movimientosCaja) return Resultado::Conflicto;
  return std::nullopt;
}

// The row is taken first, then come the second check, the payables, the rest of the purchase, the
// supplier's balance and the commit. Once the transaction is open, each exit but the successful
// one goes through fallo, which rolls back.
AnulacionCompra::Resultado AnulacionCompra::Eliminar(const Estado& leido, QString& motivo) {
  motivo.clear();
  if (const Resultado r = Impedimento(leido); r != Resultado::Eliminada) {
    motivo = Mensaje(r);
    return r;
  }
  const SesionCaja& s = o_.sesion;
  if (!db_.vBeginTrans()) {
    motivo = Mensaje(Resultado::Fallido);
    return Resultado::Fallido;
  }
  auto fallo = [&](Resultado r, const QString& por = {}) {
    db_.vRollBackTrans();
    motivo = por.isEmpty() ? Mensaje(r) : por;
    return r;
  };
  // The purchase first, on the stamp read and while its voucher is not
  // issued: a correction, a voucher or another removal of it waits for
  // this one, or got there first and this one writes nothing.
  qint32 n = 0;
  if (!paso(Paso::Compra) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET RWVS = RWVS + 1 WHERE idCompra = ? AND RWVS = ? AND "
                                           "idCompania = ? AND idSedeCompania = ? AND ComprobanteRetencionEmitido = ") +
                                db_.Sintaxis().sFalse(),
                            &n, {leido.idCompra, leido.RWVS, s.idCompania, s.idSedeCompania}, {.avisarError = false}))
    return fallo(Resultado::Fallido);
  // No row matched, and the new reading finds out why before fallo rolls back: a purchase now gone
  // gives NoExiste, a voucher issued meanwhile ConComprobante, and a changed stamp with nothing
  // else in the way Conflicto.
  if (n != 1) {
    const std::optional<Estado> ahora = Leer(leido.idCompra);
    const Resultado r = ahora ? Impedimento(*ahora) : Resultado::Fallido;
    return fallo(r == Resultado::Eliminada ? Resultado::Conflicto : r);
  }
  Estado e = leido;
  // Keeps the copy in step with the update above: read as 7, the row now holds 8, and both
  // revisarDentro and the DELETE in EliminarDentro compare with 8. Without it this transaction's
  // own change would look like somebody else's.
  ++e.RWVS;
  if (const std::optional<Resultado> r = revisarDentro(e)) return fallo(*r);

  // The payable, on the stamps read and with no payment detail naming it.
  for (const Cuenta& c : e.cuentas) {
    if (!paso(Paso::Cuenta) ||
        !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idMovimientoCuenta = ? AND RWVS = ? "
                                             "AND CodigoOrigen = ? AND NOT EXISTS (SELECT D.idPagosCuenta_Detalle "
                                             "FROM PagosCuenta_Detalle D WHERE D.idMovimientoCuenta = ?)"),
                              &n, {c.idMovimientoCuenta, c.RWVS, e.idCompra, c.idMovimientoCuenta},
                              {.avisarError = false}))
      return fallo(Resultado::Fallido);
    // A payable changed, removed or paid since the reading deletes no row, and the whole removal
    // is given up.
    if (n != 1) return fallo(Resultado::Conflicto);
  }
  Resultado r = EliminarDentro(e, motivo);
  if (r != Resultado::Eliminada) return fallo(r, motivo);
  // The balance needs marking only if a payable was removed and the supplier is known. The mark
  // uses this same connection before the commit, and a failed one undoes the removal.
  if (!e.cuentas.isEmpty() && !e.idProveedor.isEmpty()) {
    SaldosCuentasLibro saldos([this] { return &db_; }, [this] { return o_.sesion; });
    if (!paso(Paso::Saldo) || !saldos.Marcar(ClaseCuenta::Pagar, e.idProveedor)) return fallo(Resultado::Fallido);
  }
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo(Resultado::Fallido);
  motivo = Mensaje(Resultado::Eliminada);
  return Resultado::Eliminada;
}

// Neither commits nor rolls back: on a result other than Eliminada the caller must roll back, as
// rows may already be deleted. The stamp in e has to be the one the row holds now, after any raise
// by the caller.
AnulacionCompra::Resultado AnulacionCompra::EliminarDentro(const Estado& e, QString& motivo) {
  const SesionCaja& s = o_.sesion;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  auto fallo = [&](Resultado r, const QString& por = {}) {
    motivo = por.isEmpty() ? Mensaje(r) : por;
    return r;
  };
  qint32 n = 0;
  if (!paso(Paso::Compra) ||
      !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Compras WHERE idCompra = ? AND RWVS = ? AND idCompania = ? AND "
                                           "idSedeCompania = ? AND ComprobanteRetencionEmitido = ") +
                                sx.sFalse(),
                            &n, {e.idCompra, e.RWVS, s.idCompania, s.idSedeCompania}, {.avisarError = false}))
    return fallo(Resultado::Fallido);
  if (n != 1) return fallo(Resultado::Conflicto);

  // Its cash payments leave open shifts only: each register's counter is
  // raised first, so a closing of that register waits for this removal or
  // sees it and writes nothing.
  if (e.movimientosCaja > 0) {
    if (!paso(Paso::Caja)) return fallo(Resultado::Fallido);
    BloqueoCaja bloqueo(db_, s);
    for (const QString& caja : e.cajas)
      if (const QString por = bloqueo.Tomar(caja); !por.isEmpty()) return fallo(Resultado::Fallido, por);
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCaja WHERE idCompra = ? AND NOT EXISTS (SELECT "
                                             "J.idJornada FROM JornadaCaja J WHERE J.idJornada = MovimientoCaja.idJornada)"),
                              &n, {e.idCompra}, {.avisarError = false}))
      return fallo(Resultado::Fallido);
    // The numbers must agree exactly. With 2 movements read and one of their shifts closed since,
    // the delete skips that one, n is 1 and the removal ends as Conflicto.
    if (n != e.movimientosCaja) return fallo(Resultado::Conflicto);
  }
  if (!paso(Paso::Cambios) ||
      !TraqueoCambios::RegistrarCambio(db_, QStringLiteral("Compras"), TraqueoCambios::opEliminado, false, {}, {}, {},
                                       e.idCompra, 0, 0))
    return fallo(Resultado::Fallido);
  // The pictures come last here, so the callback is not reached when the row, the cash or the
  // tracking has failed. A reason it gives replaces the general message.
  if (o_.eliminarImagenes) {
    QString por;
    if (!paso(Paso::Imagenes) || !o_.eliminarImagenes(db_, QString::number(e.idCompra), por))
      return fallo(Resultado::Fallido, por);
  }
  return Resultado::Eliminada;
}

AnulacionCompra::Resultado AnulacionCompra::QuitarDelLibro(const Estado& e, QString& motivo) {
  motivo.clear();
  // A state without a closed shift is refused too, as Fallido with the book's own text, before a
  // transaction is opened.
  if (e.idCompra == 0 || e.ComprobanteEmitido || !e.jornadaCerrada) {
    const Resultado r = e.idCompra == 0 ? Resultado::NoExiste
                        : e.ComprobanteEmitido ? Resultado::ConComprobante
                                               : Resultado::Fallido;
    motivo = r == Resultado::Fallido ? TextoFalloLibro() : Mensaje(r);
    return r;
  }
  const SesionCaja& s = o_.sesion;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  if (!db_.vBeginTrans()) {
    motivo = TextoFalloLibro();
    return Resultado::Fallido;
  }
  auto fallo = [&](Resultado r) {
    db_.vRollBackTrans();
    motivo = r == Resultado::Fallido ? TextoFalloLibro() : Mensaje(r);
    return r;
  };
  qint32 n = 0;
  // Only the Compras row is written; payables and cash movements stay as they are. Raising the
  // stamp makes snapshots taken earlier stale, so a later write based on one of them matches
  // nothing.
  if (!paso(Paso::Libro) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET Fiscal = ") + sx.sFalse() +
                                QStringLiteral(", idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idCompra = ? AND RWVS = ? "
                                               "AND idCompania = ? AND idSedeCompania = ? AND "
                                               "ComprobanteRetencionEmitido = ") +
                                sx.sFalse(),
                            &n, {loteONulo(s.LoteAbierto(db_)), e.idCompra, e.RWVS, s.idCompania, s.idSedeCompania},
                            {.avisarError = false}))
    return fallo(Resultado::Fallido);
  // There is no second reading here as in Eliminar: a missing row, a changed stamp and a voucher
  // issued since all end as Conflicto.
  if (n != 1) return fallo(Resultado::Conflicto);
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo(Resultado::Fallido);
  motivo = Mensaje(Resultado::QuitadaDelLibro);
  return Resultado::QuitadaDelLibro;
}
