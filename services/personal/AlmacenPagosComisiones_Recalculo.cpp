// The ticked lines' commission regenerated, and an unpaid line moved to
// another server, each in one transaction. Neither touches an instalment
// that a payment already holds a staff row of: its amounts are what was
// paid.
#include <QVariant>

#include "AlmacenPagosComisiones.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comisiones/clsRegistroServicio.h"

namespace {

// Reported by Recalcular when both lists are empty, before progreso receives any text.
const QString kSinMarcar = QStringLiteral(
    "Favor marque primero el o los renglones que necesita incluir en el pago haciendo click en la casilla "
    "correspondiente");

// Event of a line moved to another server.
constexpr qint32 kEventoCambioServidor = 43;

}  // namespace

// Shared by Recalcular and Reasignar, which call it inside their own transactions and cancel
// everything when it returns false. It counts the paid staff rows of the whole instalment, not
// just the given one: if two servers share instalment 2 of a line and one of them was paid, the
// other's row is refused too. Only after that check does it hand the row to clsRegistroServicio.
bool AlmacenPagosComisiones::recalcularFila(qint32 idOrdenServicioDetallePersonal, QString& motivo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT P.idOrdenServicioDetalle, P.idCuota, (SELECT COUNT(*) FROM "
                                       "OrdenServiciosDetallePersonal X WHERE X.idOrdenServicioDetalle = "
                                       "P.idOrdenServicioDetalle AND X.idCuota = P.idCuota AND X.idPagoComision IS NOT "
                                       "NULL) AS Pagadas FROM OrdenServiciosDetallePersonal P WHERE "
                                       "P.idOrdenServicioDetallePersonal = ?"),
                        {idOrdenServicioDetallePersonal}, {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer el renglón de comisión: ") + db_.UltimoError().text();
    return false;
  }
  // A staff row that no longer exists gives no record here and is not refused at this point; the
  // recalculation below then decides the outcome.
  if (!rs.Eof() && rs.Entero(QStringLiteral("Pagadas")) > 0) {
    motivo = QStringLiteral("La cuota %1 del renglón %2 ya tiene comisiones pagadas: no se puede recalcular.")
                 .arg(rs.Entero(QStringLiteral("idCuota")))
                 .arg(rs.Entero(QStringLiteral("idOrdenServicioDetalle")));
    return false;
  }
  rs.Close();
  // Built on the same db_ whose transaction the caller has open, so that what it regenerates is
  // confirmed or cancelled together with the rest of the caller's work.
  clsRegistroServicio registro(db_);
  if (!registro.AbrirYRecalcularComisionRegistroDetallePersonal(idOrdenServicioDetallePersonal)) {
    motivo = registro.Motivo();
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo recalcular la comisión del renglón.");
    return false;
  }
  return true;
}

// Goes through the generated lines first and then the pending ones, and stops at the first row
// that fails. If the third of five rows is refused, the two already recalculated are cancelled as
// well, and motivo carries the third row's reason.
bool AlmacenPagosComisiones::Recalcular(const QList<qint32>& comisiones, const QList<qint32>& pendientes,
                                        const std::function<void(const QString&)>& progreso, QString& motivo) {
  motivo.clear();
  if (comisiones.isEmpty() && pendientes.isEmpty()) {
    motivo = kSinMarcar;
    return false;
  }
  // progreso may be unset, and calling an empty std::function throws, so each text passes through
  // this check.
  const auto decir = [&](const QString& t) {
    if (progreso) progreso(t);
  };
  decir(QStringLiteral("Iniciando transacción"));
  QString por;
  bool completo = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    por.clear();
    completo = false;
    for (const QList<qint32>* lista : {&comisiones, &pendientes}) {
      // Restarts for each list, so the texts count within a list: two generated and three pending
      // rows report 1, 2, 1, 2, 3.
      qint32 posicion = 0;
      for (const qint32 id : *lista) {
        ++posicion;
        decir(QStringLiteral("Aplicando comisión al renglón ") + QString::number(posicion));
        if (!recalcularFila(id, por)) return false;
      }
    }
    decir(QStringLiteral("Completando Transacción"));
    // Tells a failed commit from a failed row once the transaction has ended, which decides the
    // text used when no row left a reason of its own.
    completo = true;
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  decir(QStringLiteral("Cancelando Transacción"));
  // A reason given by recalcularFila wins. The general texts cover a transaction that never
  // started, one whose body finished but was not confirmed, and one that stopped halfway.
  if (por.isEmpty())
    por = fin == clsDB::FinTransaccion::NoIniciada ? QStringLiteral("No se pudo iniciar la transacción.")
          : completo ? QStringLiteral("No se pudo confirmar el recálculo: no se guardó nada.")
                     : QStringLiteral("No se pudo recalcular: no se guardó nada.");
  motivo = por;
  return false;
}

// Reads the line, server and role from the given staff row, checks the target, moves the matching
// unpaid rows, recalculates each and logs the event. The move selects only the old server's rows,
// but recalcularFila looks at the whole instalment, so a payment to another server on one of the
// moved instalments cancels the entire move with Fallido.
AlmacenPagosComisiones::Reasignacion AlmacenPagosComisiones::Reasignar(qint32 idOrdenServicioDetallePersonal,
                                                                      const QString& nuevoServidor,
                                                                      const QString& nuevoRol, qint32& movidas,
                                                                      QString& motivo) {
  movidas = 0;
  motivo.clear();
  const QString servidor = nuevoServidor.trimmed();
  const QString rol = nuevoRol.trimmed();
  if (servidor.isEmpty() || rol.isEmpty()) {
    motivo = QStringLiteral("Indique el servidor y el rol nuevos.");
    return Reasignacion::SinDatos;
  }
  Reasignacion r = Reasignacion::Fallido;
  qint32 n = 0;
  QString por;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = Reasignacion::Fallido;
    n = 0;
    por.clear();
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idOrdenServicioDetallePersonal, idOrdenServicioDetalle, idRol, "
                                         "idPersonal FROM OrdenServiciosDetallePersonal WHERE "
                                         "idOrdenServicioDetallePersonal = ?"),
                          {idOrdenServicioDetallePersonal}, {.avisarError = false}))
      return false;
    const qint32 renglon = rs.Eof() ? 0 : rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
    if (renglon < 1) {
      r = Reasignacion::SinDatos;
      por = QStringLiteral("El renglón de comisión ya no existe.");
      return false;
    }
    const QString anteriorServidor = rs.Texto(QStringLiteral("idPersonal"));
    // Kept apart from the role's text because a NULL role needs its own condition below: in SQL,
    // idRol = NULL matches no row.
    const bool sinRol = rs.EsNulo(QStringLiteral("idRol"));
    const QString anteriorRol = rs.Texto(QStringLiteral("idRol"));
    rs.Close();

    // The new server and role must be there.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT (SELECT COUNT(*) FROM Personal WHERE idPersonal = ?) AS P, (SELECT "
                                         "COUNT(*) FROM RolesServicio WHERE idRol = ?) AS R, (SELECT COUNT(*) FROM "
                                         "OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = ? AND idPersonal "
                                         "= ? AND idRol = ?) AS D"),
                          {servidor, rol, renglon, servidor, rol}, {.avisarError = false}) ||
        rs.Eof())
      return false;
    // Both counts come from the same query, so one round trip checks server and role. When both
    // are missing, only the server is named in the reason.
    if (rs.Entero(QStringLiteral("P")) == 0 || rs.Entero(QStringLiteral("R")) == 0) {
      r = Reasignacion::SinDatos;
      por = rs.Entero(QStringLiteral("P")) == 0 ? QStringLiteral("El servidor ") + servidor + QStringLiteral(" no existe.")
                                                : QStringLiteral("El rol ") + rol + QStringLiteral(" no existe.");
      return false;
    }
    // Counts over the whole line, whatever the instalment and whether paid or not. Choosing the
    // server and role the row already has ends here too, since the row counts itself and D is at
    // least 1.
    if (rs.Entero(QStringLiteral("D")) > 0) {
      r = Reasignacion::Duplicado;
      por = QStringLiteral("Ya existen registrados movimientos del servidor ") + servidor + QStringLiteral(" bajo el rol ") +
            rol;
      return false;
    }
    rs.Close();

    // Only what no payment holds moves: a paid instalment stays with the
    // server it was paid to.
    const QString condicion =
        QStringLiteral("idOrdenServicioDetalle = ? AND idPersonal = ? AND ") +
        (sinRol ? QStringLiteral("idRol IS NULL") : QStringLiteral("idRol = ?")) +
        QStringLiteral(" AND idPagoComision IS NULL");
    // Holds the values of condicion in the order of its placeholders. The role is added only when
    // the condition has a placeholder for it; otherwise the counts would not match. The SELECT and
    // the UPDATE share both, so they aim at the same rows.
    QVariantList donde{renglon, anteriorServidor};
    if (!sinRol) donde << anteriorRol;
    // The keys are collected before the UPDATE because afterwards the moved rows carry the new
    // server and role and this condition would no longer find them.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM OrdenServiciosDetallePersonal "
                                         "WHERE ") +
                              condicion + QStringLiteral(" ORDER BY idCuota"),
                          donde, {.avisarError = false}))
      return false;
    QList<qint32> filas;
    for (; !rs.Eof(); rs.MoveNext()) filas << rs.Entero(QStringLiteral("idOrdenServicioDetallePersonal"));
    rs.Close();
    // The new server and role come first because the SET clause precedes the WHERE; the values of
    // the condition follow.
    QVariantList v{servidor, rol};
    v += donde;
    if (!db_.EjecutarSQLParam(
            QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPersonal = ?, idRol = ? WHERE ") + condicion, &n,
            v, {.avisarError = false}))
      return false;
    // With three instalments of which one is paid, n is 2 and the move goes on. It is refused only
    // when no unpaid row is left.
    if (n == 0 || filas.isEmpty()) {
      r = Reasignacion::NadaQueMover;
      por = QStringLiteral("Las cuotas del servicio de ese servidor ya fueron pagadas: no se movió nada.");
      return false;
    }
    // The moved rows earn what the new server and role give.
    for (const qint32 fila : filas)
      if (!recalcularFila(fila, por)) return false;
    // Uses the server and role read before the UPDATE, as the table no longer holds them for the
    // moved rows.
    const QString descripcion = QStringLiteral("Anterior: ") + anteriorServidor + QLatin1Char('/') + anteriorRol +
                                QStringLiteral(", Nuevo: ") + servidor + QLatin1Char('/') + rol +
                                QStringLiteral(", Renglón: ") + QString::number(renglon);
    // Receives db_ so that the event belongs to this transaction. A move that cannot be logged is
    // cancelled, and so is the recalculation done above.
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kEventoCambioServidor, QStringLiteral("SCCS"), descripcion,
                                                         renglon, QString(), 0, &db_)) {
      por = QStringLiteral("No se pudo registrar el cambio de servidor en la bitácora: no se guardó nada.");
      return false;
    }
    r = Reasignacion::Hecho;
    return true;
  });
  // As the body sets Hecho before the commit, an unconfirmed transaction turns it into Fallido.
  // The other results chosen in the body, such as Duplicado, pass through with their reason.
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (r == Reasignacion::Hecho) r = Reasignacion::Fallido;
    if (por.isEmpty()) {
      por = QStringLiteral("No se pudo asignar el servicio al servidor: no se guardó nada.");
      const QString error = db_.UltimoError().text().trimmed();
      if (!error.isEmpty()) por += QLatin1Char(' ') + error;
    }
    motivo = por;
    return r;
  }
  // Set only after the commit, so movidas stays 0 whenever nothing was moved.
  movidas = n;
  return Reasignacion::Hecho;
}
