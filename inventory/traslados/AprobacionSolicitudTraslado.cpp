/*
 * Turns a transfer request into an "Orden de Entrada" for a destination point. The request, the
 * user's permission, the point's inventory and its warehouse are all settled by reads before a
 * transaction opens; inside it, a conditional UPDATE claims the request and IngresoDesdeTraslado
 * then generates the order. The outcome comes back as a Resultado, with the reason in motivo_ and,
 * after a commit, the order number and document id in their own members. The remaining functions
 * supply the texts for the dialogs around the approval, or check whether a request already has its
 * order.
 */
#include "traslados/AprobacionSolicitudTraslado.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "RestriccionesSQL.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/IngresoDesdeTraslado.h"

namespace {

// Pads the id with zeros to five digits for messages: 42 gives "00042", while 123456 stays whole
// because the width is a minimum.
QString numero(qint32 id) { return QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0')); }

}  // namespace

AprobacionSolicitudTraslado::AprobacionSolicitudTraslado(clsDB& db) : db_(db) {}

AprobacionSolicitudTraslado::AprobacionSolicitudTraslado(clsDB& db, Opciones opciones)
    : db_(db), o_(std::move(opciones)) {}

QString AprobacionSolicitudTraslado::TextoSinPunto() { return QStringLiteral("Favor seleccione un punto destino"); }

QString AprobacionSolicitudTraslado::TextoSinPermiso() {
  return QStringLiteral("No tiene permiso para aprobar solicitudes de traslado entre puntos (Traslados a otro "
                        "Inventario).");
}

QString AprobacionSolicitudTraslado::TextoYaCreada() {
  return QStringLiteral("Este movimiento ya tiene su \"Orden de Entrada\" previamente creada");
}

QString AprobacionSolicitudTraslado::TituloPregunta() { return QStringLiteral("Aprobar solicitud"); }

QString AprobacionSolicitudTraslado::PreguntaAprobar(const QString& idPunto) {
  return QStringLiteral("¿Seguro desea generar la correspondiente \"Orden de Entrada\" para el punto ") + idPunto +
         QLatin1Char('?');
}

QString AprobacionSolicitudTraslado::TituloAprobada() { return QStringLiteral("Solicitud Aprobada"); }

// The text ends in a question about going on to other requests, so the caller needs a yes/no
// answer from it, not just an acknowledgement.
QString AprobacionSolicitudTraslado::TextoAprobada(const QString& idPunto, const QString& numeroPedido) {
  return QStringLiteral("Nueva \"Orden de Entrada\" ya disponible para que el punto ") + idPunto +
         QStringLiteral(" la descargue bajo el número de pedido ") + numeroPedido +
         QStringLiteral("\n\n¿Desea revisar otras solicitudes de traslado?");
}

// False means either that no order is recorded or that the query failed; a caller that must tell
// the two apart passes exito, which receives whether the read worked.
bool AprobacionSolicitudTraslado::OrdenCreada(clsDB& db, qint32 idTraslado, bool* exito) {
  clsRecordset rs;
  const bool ok = db.AbrirRsParam(rs,
                                  QStringLiteral("SELECT 1 AS Hay FROM TrasladoMercancia WHERE idTraslado = ? AND "
                                                 "OrdenDeEntradaCreada = ") +
                                      db.Sintaxis().sTrue(),
                                  {idTraslado}, {.soloAvance = true, .avisarError = false});
  if (exito) *exito = ok;
  return ok && !rs.Eof();
}

// Stores the reason and returns the result together, so that each early exit can be a single
// return statement.
AprobacionSolicitudTraslado::Resultado AprobacionSolicitudTraslado::rechazar(const QString& motivo) {
  motivo_ = motivo;
  return Resultado::Rechazada;
}

// Checkpoint inside the transaction. With no o_.fallar set it lets the work go on; when the hook
// returns false for a step, the body stops there with a general reason.
bool AprobacionSolicitudTraslado::paso(Paso p) {
  if (!o_.fallar || o_.fallar(p)) return true;
  motivo_ = QStringLiteral("La aprobación de la solicitud no pudo completarse.");
  return false;
}

AprobacionSolicitudTraslado::Resultado AprobacionSolicitudTraslado::AprobarSolicitud(qint32 idTraslado,
                                                                                     const QString& idPunto) {
  // Results of an earlier call are dropped first, so a rejected approval can't show the previous
  // order's number or id.
  motivo_.clear();
  numeroPedido_.clear();
  idIngreso_ = 0;
  // Trimmed before the test, so a point made only of spaces counts as not chosen.
  const QString punto = idPunto.trimmed();
  if (punto.isEmpty()) return rechazar(TextoSinPunto());
  const QString usuario = o_.usuario.isEmpty() ? UsuarioActual::nombre() : o_.usuario;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoSolicitudes, usuario, QString(), false, false))
    return rechazar(TextoSinPermiso());
  const clsSQLSyntaxEngine& s = db_.Sintaxis();

  // ---- before BEGIN: the request as it stands, the point, the warehouse.
  QString inventarioSolicitud;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Inv, Diferido, OrdenDeEntradaCreada, MovimientoRealizado, Anulado "
                                         "FROM TrasladoMercancia WHERE idTraslado = ?"),
                          {idTraslado}, {.soloAvance = true, .avisarError = false}))
      return rechazar(QStringLiteral("No se pudo leer la solicitud de traslado: ") + db_.UltimoError().text());
    if (rs.Eof())
      return rechazar(QStringLiteral("No se encontró la solicitud de traslado ") + numero(idTraslado) +
                      QLatin1Char('.'));
    // Tested before the other states: a request that has its order and was annulled later is still
    // reported as YaAprobada, not as a rejection.
    if (rs.Logico(QStringLiteral("OrdenDeEntradaCreada"))) {
      motivo_ = TextoYaCreada();
      return Resultado::YaAprobada;
    }
    if (!rs.Logico(QStringLiteral("Diferido")))
      return rechazar(QStringLiteral("El traslado ") + numero(idTraslado) +
                      QStringLiteral(" no es una solicitud de traslado a otro inventario."));
    if (rs.Logico(QStringLiteral("Anulado")))
      return rechazar(QStringLiteral("La solicitud de traslado ") + numero(idTraslado) + QStringLiteral(" está anulada."));
    if (!rs.Logico(QStringLiteral("MovimientoRealizado")))
      return rechazar(QStringLiteral("La solicitud de traslado ") + numero(idTraslado) +
                      QStringLiteral(" no ha sido validada."));
    // Copied out because the recordset ends with this block, before the transaction starts.
    inventarioSolicitud = rs.Texto(QStringLiteral("Inv"));
  }
  const QString inventarioPunto = IngresoDesdeTraslado::InventarioDePunto(db_, punto);
  if (inventarioPunto.isEmpty())
    return rechazar(QStringLiteral("Este punto ") + punto +
                    QStringLiteral(" no posee un inventario válido. Favor seleccione un punto destino que represente "
                                   "una \"Sucursal de Compañia\""));
  // Case is ignored, so "inv01" and "INV01" are the same inventory and the approval is refused.
  if (inventarioPunto.compare(inventarioSolicitud, Qt::CaseInsensitive) == 0)
    return rechazar(QStringLiteral("El inventario de este punto ") + punto +
                    QStringLiteral(" es el mismo que el del punto origen. Favor seleccione un punto con inventario "
                                   "diferente."));
  QString deposito, error;
  if (!IngresoDesdeTraslado::ElegirDepositoPunto(db_, punto, o_.elegirDeposito, deposito, &error)) {
    // A false return without error text means that no warehouse was chosen: the approval ends as
    // Cancelada and motivo_ stays empty.
    if (error.isEmpty()) return Resultado::Cancelada;
    return rechazar(error);
  }

  // ---- one transaction: the claim and the entry order, or neither.
  IngresoDesdeTraslado orden(db_);
  IngresoDesdeTraslado::Opciones oo;
  oo.esEntrada = true;
  oo.registrarOrigen = true;
  oo.puntoDestino = punto;
  oo.inventarioPunto = inventarioPunto;
  oo.depositoPunto = deposito;
  oo.dueno = o_.dueno;
  // Starts as true so that a failure before or during the UPDATE isn't taken for a lost claim;
  // only an UPDATE that ran without changing exactly one row clears it.
  bool reclamada = true;
  bool numeroTomado = false;
  QString pedido;
  qint32 idIngreso = 0;
  const bool mysql = db_.SintaxisSQL() == esSQL_MySQL;
  const auto cuerpo = [&] {
    // The body can run several times, so each attempt resets what the last one left. A stale
    // numeroTomado would cause a needless retry, and a stale motivo_ would report the wrong
    // reason.
    motivo_.clear();
    pedido.clear();
    idIngreso = 0;
    reclamada = true;
    numeroTomado = false;
    if (!paso(Paso::Reclamo)) return false;
    qint32 n = 0;
    // The WHERE repeats the conditions checked earlier, since the request may have changed after
    // that read. If two stations approve the same request, the first changes one row and gets n =
    // 1; the second no longer finds OrdenDeEntradaCreada false and gets n = 0. RWVS goes up in the
    // same statement as the flag.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE TrasladoMercancia SET OrdenDeEntradaCreada = ") + s.sTrue() +
                                  QStringLiteral(", RWVS = RWVS + 1 WHERE idTraslado = ? AND Diferido = ") +
                                  s.sTrue() + QStringLiteral(" AND OrdenDeEntradaCreada = ") + s.sFalse() +
                                  QStringLiteral(" AND MovimientoRealizado = ") + s.sTrue() +
                                  QStringLiteral(" AND Anulado = ") + s.sFalse(),
                              &n, {idTraslado}, {.avisarError = false})) {
      motivo_ = QStringLiteral("No se pudo marcar la solicitud de traslado: ") + db_.UltimoError().text();
      return false;
    }
    if (n != 1) {
      reclamada = false;
      return false;
    }
    if (!paso(Paso::Orden)) return false;
    if (!orden.GenerarIngresoDesdeTraslado(idTraslado, oo, pedido)) {
      // Another approval committed the same order number (or the same new
      // unit rows) after this one had read them: it is tried again.
      numeroTomado =
          RestriccionesSQL::Clasificar(db_.UltimoError(), mysql) == RestriccionesSQL::Tipo::YaExiste;
      motivo_ = orden.Error().isEmpty() ? QStringLiteral("No se pudo generar la \"Orden de Entrada\" de la solicitud.")
                                        : orden.Error();
      return false;
    }
    // Kept in a local, like pedido, because the transaction may still fail; the members are filled
    // only once it is confirmed.
    idIngreso = orden.Documento().idDocumento;
    return paso(Paso::Confirmar);
  };
  clsDB::FinTransaccion fin = clsDB::FinTransaccion::Fallida;
  // Only a failed body that hit a duplicate key is run again, at most kIntentos times in all. A
  // lost claim, a refused step or any other error leaves numeroTomado false and ends the loop at
  // once, as does a commit that could not be confirmed. Each new attempt has to claim the request
  // again.
  for (int intento = 1; intento <= kIntentos; ++intento) {
    fin = db_.EjecutarTransaccion(cuerpo);
    if (fin != clsDB::FinTransaccion::Fallida || !numeroTomado) break;
  }
  switch (fin) {
    case clsDB::FinTransaccion::Confirmada:
      numeroPedido_ = pedido;
      idIngreso_ = idIngreso;
      return Resultado::Aprobada;
    case clsDB::FinTransaccion::NoIniciada:
      return rechazar(QStringLiteral("No se pudo iniciar la transacción de la aprobación: ") +
                      db_.UltimoError().text());
    case clsDB::FinTransaccion::NoConfirmada:
      return rechazar(QStringLiteral("No se pudo confirmar la aprobación de la solicitud: ") +
                      db_.UltimoError().text());
    case clsDB::FinTransaccion::Fallida:
      break;
  }
  // Checked before the general rejection because a lost claim sets no motivo_. The request is read
  // again to tell an approval made elsewhere from another change; if that read fails, the answer
  // is the concurrency conflict.
  if (!reclamada) {
    // Another station's approval got there first, or the request changed
    // since it was read.
    if (OrdenCreada(db_, idTraslado)) {
      motivo_ = TextoYaCreada();
      return Resultado::YaAprobada;
    }
    return rechazar(QStringLiteral("Conflicto de concurrencia"));
  }
  // Gives the user a reason even when the failed transaction left none; a text set by the body is
  // kept.
  if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudo aprobar la solicitud de traslado.");
  return Resultado::Rechazada;
}
