/*
 * Changes the due date, the concept or the withholdings of one stored account movement, asking for
 * permission and telling the user the outcome. Date and concept changes share a path: permission,
 * a read of the row, then one transaction that updates the movement, its sale when a due date
 * calls for it, and the event log. The row version taken by the read guards the update, so the
 * read must come before the write. Withholdings go to a registered editor instead, and there the
 * read comes first because the permission depends on the account. The last reason for a refusal or
 * failure stays in mensaje_.
 */
#include "cuentas/CambiosMovimientoCuenta.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cuentas/IPreguntasMovimientoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {
// Longer concepts are cut to this many characters before they are stored: a text of 300 keeps its
// first 255.
constexpr int kLargoConcepto = 255;
}

QString IEditorRetencionesCuenta::NoDisponible() {
  return QStringLiteral("El cambio de retenciones de un movimiento de cuenta no está disponible en esta instalación.");
}

// This base version changes nothing. Filling motivo matters: CambiarRetenciones reports a false
// with a reason as Fallido, and a false without one as Cancelado.
bool IEditorRetencionesCuenta::Editar(clsDB&, qint32, QString& motivo) {
  motivo = NoDisponible();
  return false;
}

CambiosMovimientoCuenta::CambiosMovimientoCuenta(clsDB& db, SesionCaja sesion, IPreguntasMovimientoCuenta& preguntas)
    : db_(db), sesion_(std::move(sesion)), preguntas_(preguntas) {}

// The match is exact, case included. An account outside these three gives 0, which permitido
// refuses without asking the security service.
qint32 CambiosMovimientoCuenta::PermisoCredito(const QString& idCuenta) {
  if (idCuenta == QStringLiteral("CXCOBRAR")) return 25031;
  if (idCuenta == QStringLiteral("CXPAGAR")) return 560;
  if (idCuenta == QStringLiteral("PERSONAL")) return 565;
  return 0;
}

bool CambiosMovimientoCuenta::permitido(qint32 permiso) {
  if (permiso > 0 &&
      Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, sesion_.usuario, QString(), false, false))
    return true;
  mensaje_ = QStringLiteral("No tiene permiso para realizar esta función");
  ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

// False covers both a query that failed and a movement that is gone; callers give the same message
// for either.
bool CambiosMovimientoCuenta::leer(qint32 idMovimiento, Leido& l) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCuenta, idOrigenMovimientoCuenta, CodigoOrigen, Concepto, idCliente, "
                                       "idProveedor, idPersonal, RWVS FROM MovimientoCuenta WHERE "
                                       "idMovimientoCuenta = ?"),
                        {idMovimiento}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  l.idCuenta = rs.Texto(QStringLiteral("idCuenta"));
  // Normalised so that the comparison with "VENTA" holds whatever the stored case or padding.
  l.origen = rs.Texto(QStringLiteral("idOrigenMovimientoCuenta")).trimmed().toUpper();
  // A null code becomes 0, which the due date change takes as having no sale to update.
  l.codigoOrigen = rs.EsNulo(QStringLiteral("CodigoOrigen")) ? 0 : rs.Entero(QStringLiteral("CodigoOrigen"));
  l.concepto = rs.Texto(QStringLiteral("Concepto"));
  l.idCliente = rs.Texto(QStringLiteral("idCliente"));
  l.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  l.idPersonal = rs.Texto(QStringLiteral("idPersonal"));
  // The version as read; escribir writes only while the row still carries it.
  l.rwvs = rs.Entero(QStringLiteral("RWVS"));
  return true;
}

CambiosMovimientoCuenta::Resultado CambiosMovimientoCuenta::CambiarFechaVencimiento(qint32 idMovimiento) {
  // Cleared first, so a cancelled change leaves no reason from an earlier call.
  mensaje_.clear();
  if (!permitido(kPermisoVencimiento)) return Resultado::SinPermiso;
  Leido l;
  if (!leer(idMovimiento, l)) {
    mensaje_ = QStringLiteral("El movimiento ya no está en la cuenta.");
    ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::NoCalifica;
  }
  // The prompt starts from the present moment, not from the movement's current due date.
  QDateTime fecha = sesion_.Ahora();
  if (!preguntas_.PedirFecha(fecha, QStringLiteral("Favor establezca la nueva fecha de vencimiento para este "
                                                   "movimiento")) ||
      !fecha.isValid())
    return Resultado::Cancelado;
  // The time is dropped: 15 March 16:40 is stored as 15 March 00:00. The balances compare due
  // dates with midnight of the cut-off day, so a movement due that very day still counts as
  // pending.
  const QDateTime dia(fecha.date(), QTime(0, 0));
  const bool deVenta = l.origen == QStringLiteral("VENTA") && l.codigoOrigen > 0;
  const Resultado r =
      escribir(idMovimiento, l, QStringLiteral("Vencimiento"), dia, deVenta ? &dia : nullptr,
               QStringLiteral("Vencimiento del movimiento de cuenta ") + QString::number(idMovimiento) +
                   QStringLiteral(" establecido al ") + dia.date().toString(QStringLiteral("dd/MM/yyyy")));
  if (r == Resultado::Cambiado) {
    // Moving a due date can shift the debt between pending and overdue, so each party named on the
    // movement has its balance marked. This comes after the commit, so a change rolled back marks
    // nothing. A concept has no effect on balances, and CambiarConcepto skips this step.
    auto saldos = RegistroServicios::obtener<SaldosCuentas>();
    if (!l.idCliente.isEmpty()) saldos->MarcarSaldoCliente(l.idCliente);
    if (!l.idProveedor.isEmpty()) saldos->MarcarSaldoProveedor(l.idProveedor);
    if (!l.idPersonal.isEmpty()) saldos->MarcarSaldoPersonal(l.idPersonal);
    ServicioMensajes::MsgBox(QStringLiteral("Fecha establecida con éxito"), vb::Information,
                             QStringLiteral("Cambio de Fecha"));
  }
  else if (!mensaje_.isEmpty())
    ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
  return r;
}

CambiosMovimientoCuenta::Resultado CambiosMovimientoCuenta::CambiarConcepto(qint32 idMovimiento,
                                                                          const QString& concepto) {
  mensaje_.clear();
  if (!permitido(kPermisoVencimiento)) return Resultado::SinPermiso;
  if (concepto.isEmpty()) return Resultado::Cancelado;
  Leido l;
  if (!leer(idMovimiento, l)) {
    mensaje_ = QStringLiteral("El movimiento ya no está en la cuenta.");
    ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::NoCalifica;
  }
  // Cut before the write, so the event quotes the text as stored.
  const QString nuevo = concepto.left(kLargoConcepto);
  const Resultado r = escribir(idMovimiento, l, QStringLiteral("Concepto"), nuevo, nullptr,
                               QStringLiteral("Concepto del movimiento de cuenta ") + QString::number(idMovimiento) +
                                   QStringLiteral(" cambiado de \"") + l.concepto + QStringLiteral("\" a \"") + nuevo +
                                   QStringLiteral("\""));
  if (r != Resultado::Cambiado && !mensaje_.isEmpty())
    ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
  return r;
}

// The column name is joined into the SQL as it comes, so it must be a fixed name from the code,
// never user text; the value is bound. Failures only set mensaje_, and the callers show it.
CambiosMovimientoCuenta::Resultado CambiosMovimientoCuenta::escribir(qint32 idMovimiento, const Leido& l,
                                                                    const QString& columna, const QVariant& valor,
                                                                    const QDateTime* vencimientoVenta,
                                                                    const QString& evento) {
  if (!db_.vBeginTrans()) {
    mensaje_ = QStringLiteral("No se pudo iniciar la transacción.");
    return Resultado::Fallido;
  }
  // Once the transaction is open, every exit but success goes through here, so none leaves it open
  // or half applied.
  auto fallo = [&](Resultado r, const QString& motivo) {
    db_.vRollBackTrans();
    mensaje_ = motivo;
    return r;
  };
  const qint32 lote = sesion_.LoteAbierto(db_);
  // Without an open batch the column is written as a typed null, replacing any earlier batch
  // number.
  const QVariant loteValor = lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int));
  qint32 n = 0;
  if (!paso(Paso::Movimiento) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET ") + columna +
                                QStringLiteral(" = ?, idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idMovimientoCuenta "
                                               "= ? AND RWVS = ?"),
                            &n, {valor, loteValor, idMovimiento, l.rwvs}, {.avisarError = false}))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo guardar el cambio del movimiento."));
  // No row matched: someone changed or deleted it since the read. If it was read at version 7 and
  // another station saved it as 8, the condition RWVS = 7 finds nothing.
  if (n != 1) return fallo(Resultado::Conflicto, QStringLiteral("Conflicto de concurrencia"));
  // The sale of the movement keeps the same due date; a sale no longer
  // stored leaves the movement's change alone.
  if (vencimientoVenta &&
      (!paso(Paso::Venta) ||
       !db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Vencimiento = ?, DescripcionModoPago = ?, "
                                            "idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idVenta = ?"),
                             &n, {*vencimientoVenta, QStringLiteral("Crédito"), loteValor, l.codigoOrigen},
                             {.avisarError = false})))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo guardar el vencimiento de la venta."));
  // The event is recorded on the same connection before the commit, so a change is not kept when
  // its event fails.
  if (!paso(Paso::Evento) ||
      !Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("MCTA"), evento, idMovimiento,
                                                       l.idCuenta, 0, &db_, sesion_.usuario))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo registrar el evento del cambio."));
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false))
    return fallo(Resultado::Fallido, QStringLiteral("No se pudo confirmar el cambio."));
  return Resultado::Cambiado;
}

CambiosMovimientoCuenta::Resultado CambiosMovimientoCuenta::CambiarRetenciones(qint32 idMovimiento) {
  mensaje_.clear();
  Leido l;
  if (!leer(idMovimiento, l)) {
    mensaje_ = QStringLiteral("El movimiento ya no está en la cuenta.");
    ServicioMensajes::MsgBox(mensaje_, vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::NoCalifica;
  }
  if (!permitido(PermisoCredito(l.idCuenta))) return Resultado::SinPermiso;
  QString motivo;
  // The editor receives the connection and does its own writing; no transaction is opened here.
  if (Servicio<IEditorRetencionesCuenta>()->Editar(db_, idMovimiento, motivo)) return Resultado::Cambiado;
  if (!motivo.isEmpty()) {
    mensaje_ = motivo;
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::Fallido;
  }
  return Resultado::Cancelado;
}
