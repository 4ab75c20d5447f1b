/*
 * Removes one account movement in two phases: Eliminar reads it, checks it and asks the user, then
 * Ejecutar writes in a single transaction. What Leer returns is carried unchanged into Ejecutar,
 * whose WHERE clause repeats the row stamp and the payment check, so the time spent on the
 * question cannot hide a change. The flags Leer sets choose between annulling and deleting, and
 * the origin decides whether purchases take part. The AlPaso hook runs before each step of the
 * transaction and can make that step fail.
 */
#include "cuentas/EliminacionMovimientoCuenta.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/DerechosCuenta.h"
#include "cuentas/IComprasCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

// Zero or a negative lot means none is open and becomes a null integer, so the column gets NULL:
// 12 is bound as 12, 0 as NULL.
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

// No detail row of a payment still in force names the movement.
QString sinPagosValidos(const clsSQLSyntaxEngine& s) {
  // Begins with AND because it is appended to an existing WHERE, and holds one placeholder: the
  // caller must bind the movement id once more after its own values.
  return QStringLiteral(
             " AND NOT EXISTS (SELECT D.idPagosCuenta_Detalle FROM PagosCuenta_Detalle D INNER JOIN PagosCuenta P ON "
             "D.idPagoCuenta = P.idPagoCuenta WHERE D.idMovimientoCuenta = ? AND P.Anulado = ") +
         s.sFalse() + QLatin1Char(')');
}

}  // namespace

qint32 EliminacionMovimientoCuenta::Movimiento::idCompra() const {
  // Case and outer spaces do not count: " compra " with code 45 gives 45, while "NDEBITO" with
  // code 45, or "COMPRA" with code 0, gives 0.
  const QString o = Origen.trimmed().toUpper();
  return (o == QLatin1String("COMPRA") || o == QLatin1String("NCCOMPRA")) && CodigoOrigen > 0 ? CodigoOrigen : 0;
}

EliminacionMovimientoCuenta::EliminacionMovimientoCuenta(clsDB& db, SesionCaja sesion,
                                                         std::shared_ptr<IComprasCuenta> compras)
    : db_(db), sesion_(std::move(sesion)), compras_(std::move(compras)) {
  // A caller may pass its own purchases service; a null one is replaced by the registered one.
  // Eliminar and Ejecutar then use the pointer without testing it.
  if (!compras_) compras_ = Servicio<IComprasCuenta>();
}

QString EliminacionMovimientoCuenta::Mensaje(Resultado r) {
  switch (r) {
    case Resultado::NoExiste:
      return QStringLiteral("El movimiento no existe.");
    case Resultado::ConPagos:
      return QString::fromUtf8(
          "No se puede eliminar este movimiento porque existen pagos válidos relacionados al mismo.");
    case Resultado::SinPermiso:
      return DerechosCuenta::TextoPermisoDenegado();
    case Resultado::CompraRechazada:
      return IComprasCuenta::TextoNoDisponible();
    case Resultado::Conflicto:
      return QStringLiteral("Conflicto de concurrencia");
    case Resultado::Fallido:
      return QStringLiteral("No se pudo eliminar el movimiento.");
    case Resultado::Eliminado:
    case Resultado::Anulado:
      return QString::fromUtf8("Transacción realizada con éxito");
    case Resultado::Cancelado:
      // A cancelled question has no text, so it ends in the empty string below.
      break;
  }
  return {};
}

std::optional<EliminacionMovimientoCuenta::Movimiento> EliminacionMovimientoCuenta::Leer(qint32 idMovimientoCuenta) {
  Movimiento m;
  clsRecordset rs;
  // Filtering by company and branch makes a movement of another branch look like a missing one.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCuenta, idOrigenMovimientoCuenta, CodigoOrigen, Monto, RWVS FROM "
                                       "MovimientoCuenta WHERE idMovimientoCuenta = ? AND idCompania = ? AND "
                                       "idSedeCompania = ?"),
                        {idMovimientoCuenta, sesion_.idCompania, sesion_.idSedeCompania}, {.avisarError = false}))
    return std::nullopt;
  // The id is filled in only once a row is found, so the 0 left here is how callers recognise a
  // missing movement.
  if (rs.Eof()) return m;
  m.idMovimientoCuenta = idMovimientoCuenta;
  // Normalised because Eliminar compares it with the code of the account kind.
  m.idCuenta = rs.Texto(QStringLiteral("idCuenta")).trimmed().toUpper();
  m.Origen = rs.Texto(QStringLiteral("idOrigenMovimientoCuenta"));
  m.CodigoOrigen = rs.Entero(QStringLiteral("CodigoOrigen"));
  m.Importe = rs.MontoCampo(QStringLiteral("Monto"));
  // The stamp as read now; Ejecutar writes only if the row still carries it.
  m.RWVS = rs.Entero(QStringLiteral("RWVS"));
  clsRecordset p;
  if (!db_.AbrirRsParam(p,
                        QStringLiteral("SELECT P.Anulado FROM PagosCuenta_Detalle D INNER JOIN PagosCuenta P ON "
                                       "D.idPagoCuenta = P.idPagoCuenta WHERE D.idMovimientoCuenta = ?"),
                        {idMovimientoCuenta}, {.avisarError = false}))
    return std::nullopt;
  // One row per payment detail, and flags are only ever raised: two voided payments and one in
  // force set both, and the one in force then blocks the removal. No rows leave both false, which
  // leads to a plain delete.
  for (; !p.Eof(); p.MoveNext()) (p.Logico(QStringLiteral("Anulado")) ? m.PagosAnulados : m.PagosValidos) = true;
  return m;
}

bool EliminacionMovimientoCuenta::Permitido(ClaseCuenta clase, const Movimiento& m) const {
  // The customers' movements come from sales and notes with fiscal
  // documents: the statement deletes none of them.
  if (clase == ClaseCuenta::Cobrar) return false;
  // A positive amount is a credit: 150 asks for the credit-note right, -80 for the debit-note
  // right.
  const DerechosCuenta& d = DerechosCuenta::De(clase);
  return DerechosCuenta::Tiene(Monto() < m.Importe ? d.NotaCredito : d.NotaDebito, sesion_.usuario);
}

EliminacionMovimientoCuenta::Resultado EliminacionMovimientoCuenta::Eliminar(ClaseCuenta clase,
                                                                             qint32 idMovimientoCuenta,
                                                                             const std::function<void()>& trasEliminar) {
  const QString titulo = Seguridad::NombreProducto();
  // Shows the outcome and hands it back, so each refusal is a single return.
  auto avisar = [&](Resultado r, const QString& detalle = {}) {
    QString texto = Mensaje(r);
    // A reason from purchases replaces the general text; other details go under it after a blank
    // line. A detail equal to the text, as Ejecutar gives for a conflict, is shown once.
    if (!detalle.isEmpty() && detalle != texto) texto = r == Resultado::CompraRechazada ? detalle : texto + QStringLiteral("\n\n") + detalle;
    ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
    return r;
  };
  const std::optional<Movimiento> m = Leer(idMovimientoCuenta);
  if (!m) return avisar(Resultado::Fallido, db_.UltimoError().text());
  // A movement of another account kind is reported as missing, so an id from the wrong tab goes no
  // further.
  if (m->idMovimientoCuenta == 0 || m->idCuenta != DatosClaseCuenta::De(clase).codigo) return avisar(Resultado::NoExiste);
  if (m->PagosValidos) return avisar(Resultado::ConPagos);
  // Purchases answer for their own rights, so a movement with a purchase does not go through
  // Permitido.
  if (const qint32 compra = m->idCompra(); compra > 0) {
    QString motivo;
    if (!compras_->PuedeEliminarCompra(compra, motivo)) return avisar(Resultado::CompraRechazada, motivo);
  } else if (!Permitido(clase, *m)) {
    DerechosCuenta::AvisarPermisoDenegado();
    return Resultado::SinPermiso;
  }
  // Asked before the transaction opens, so no transaction waits on the user. The second button,
  // No, is the default.
  if (ServicioMensajes::MsgBox(QString::fromUtf8("¿Seguro desea eliminar este elemento?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, titulo) != vb::Yes)
    return Resultado::Cancelado;
  QString motivo;
  const Resultado r = Ejecutar(*m, motivo);
  if (r != Resultado::Eliminado && r != Resultado::Anulado) return avisar(r, motivo);
  if (trasEliminar) trasEliminar();
  ServicioMensajes::MsgBox(Mensaje(r), vb::Exclamation, titulo);
  return r;
}

// Rights are not checked here. Pass motivo empty: text already in it is kept over the reason of a
// failure.
EliminacionMovimientoCuenta::Resultado EliminacionMovimientoCuenta::Ejecutar(const Movimiento& m, QString& motivo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QDateTime ahora = sesion_.Ahora();
  if (!db_.vBeginTrans()) {
    motivo = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  // The lot is read inside the transaction that stamps the row, so that it
  // cannot be closed in between.
  const QVariant lote = loteONulo(sesion_.LoteAbierto(db_));
  // The error text is taken before the rollback makes another call on the database.
  auto fallo = [&](Resultado r, const QString& por = {}) {
    if (motivo.isEmpty()) motivo = por.isEmpty() ? db_.UltimoError().text() : por;
    db_.vRollBackTrans();
    return r;
  };

  // The movement, on the stamp offered and with no valid payment on it:
  // annulled when voided payments name it, else deleted.
  const QString guarda =
      QStringLiteral(" WHERE idMovimientoCuenta = ? AND RWVS = ? AND idCompania = ? AND idSedeCompania = ?") +
      sinPagosValidos(s);
  // Bound by position: the four values of the WHERE, then the movement id again for the payment
  // subquery.
  const QVariantList clave{m.idMovimientoCuenta, m.RWVS, sesion_.idCompania, sesion_.idSedeCompania,
                           m.idMovimientoCuenta};
  qint32 n = 0;
  bool ok;
  if (!paso(Paso::Movimiento)) {
    ok = false;
  } else if (m.PagosAnulados) {
    // The SET placeholders come first in the statement, so the date and lot must precede the key
    // values.
    QVariantList v{ahora, lote};
    v << clave;
    ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Anulado = ") + s.sTrue() +
                                  QStringLiteral(", Valido = ") + s.sFalse() +
                                  QStringLiteral(", FechaAnulacion = ?, idLoteTransporte = ?, RWVS = RWVS + 1") + guarda,
                              &n, v, {.avisarError = false});
  } else {
    // The extra condition refuses any payment detail, voided ones included: a payment posted and
    // voided since Leer leaves zero rows here instead of losing the movement it names. It takes a
    // sixth value, the id once more.
    ok = db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCuenta") + guarda +
                                  QStringLiteral(" AND NOT EXISTS (SELECT D.idPagosCuenta_Detalle FROM "
                                                 "PagosCuenta_Detalle D WHERE D.idMovimientoCuenta = ?)"),
                              &n, QVariantList(clave) << m.idMovimientoCuenta, {.avisarError = false});
  }
  if (!ok) return fallo(Resultado::Fallido);
  // A statement that ran but matched no row is not a database error; the row is read again to tell
  // a new payment from another change. If that read fails, the result is a conflict.
  if (n != 1) {
    // Changed meanwhile: a payment on it is told as such.
    const std::optional<Movimiento> ahoraEs = Leer(m.idMovimientoCuenta);
    if (ahoraEs && ahoraEs->PagosValidos) return fallo(Resultado::ConPagos, Mensaje(Resultado::ConPagos));
    return fallo(Resultado::Conflicto, Mensaje(Resultado::Conflicto));
  }
  // The movement is written first; if purchases then refuse, the rollback restores it as well.
  if (const qint32 compra = m.idCompra(); compra > 0) {
    QString por;
    if (!paso(Paso::Compra)) return fallo(Resultado::Fallido);
    if (!compras_->EliminarCompra(db_, compra, por)) return fallo(Resultado::CompraRechazada, por);
  }
  // The result is success only after the commit; a failed one goes through the same rollback as
  // the other steps.
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo(Resultado::Fallido);
  return m.PagosAnulados ? Resultado::Anulado : Resultado::Eliminado;
}
