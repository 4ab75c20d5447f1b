/*
 * Changes a stored sale's customer inside one transaction. Cambiar turns away a bad id or an
 * unread stamp, then runs a body that reads and checks the row, writes it under its stamp, looks
 * for payments and receivables through Existe, and logs the event. The body reports through r,
 * which stays Error until a step names another outcome; its return value only tells the
 * transaction whether to commit. Motivo turns the outcome into the user's text afterwards.
 */
#include "pos/CambioClienteVentaGuardada.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"

// One row is enough to answer, so the statement is limited to one. A failed query gives -1, which
// callers must keep apart from 0, or a sale with payments could pass as having none.
int CambioClienteVentaGuardada::Existe(const QString& sql, const QVariantList& valores) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, sql), valores, {.avisarError = false})) return -1;
  return rs.Eof() ? 0 : 1;
}

QString CambioClienteVentaGuardada::Motivo(Resultado r) {
  switch (r) {
    case Resultado::Cambiado:
    case Resultado::SinCambio:
      return {};
    case Resultado::TienePagos:
      return Core::CargarTextoRecurso(61400);
    case Resultado::TieneCuentaPorCobrar:
      return Core::CargarTextoRecurso(61401);
    case Resultado::Conflicto:
      return Core::CargarTextoRecurso(61402);
    case Resultado::NoRealizada:
      return Core::CargarTextoRecurso(61403);
    case Resultado::Error:
      break;
  }
  return Core::CargarTextoRecurso(61404);
}

CambioClienteVentaGuardada::Resultado CambioClienteVentaGuardada::Cambiar(qint32 idVenta, const QString& idCliente,
                                                                            const clsRegTS& sello, qint64& selloNuevo,
                                                                            QString& anterior, QString& motivo) {
  motivo.clear();
  // A stamp never read cannot vouch for the row: somebody else's change
  // would be overwritten unseen.
  if (idVenta <= 0 || !sello.Capturado()) {
    motivo = Motivo(Resultado::Conflicto);
    return Resultado::Conflicto;
  }
  Resultado r = Resultado::Error;
  QString detalle;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const auto cuerpo = [&]() -> bool {
    // Both are set afresh on entry, so a run of the body never starts from the outcome of an
    // earlier one.
    r = Resultado::Error;
    detalle.clear();
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCliente, VentaRealizada, RWVS FROM Ventas WHERE idVenta = ?"),
                          {idVenta}, {.avisarError = false}))
      return false;
    if (rs.Eof() || !sello.TSOK(rs)) {
      r = Resultado::Conflicto;
      return false;
    }
    // Filled before the remaining checks, so the caller may also find it set on a refusal.
    anterior = rs.Texto(QStringLiteral("idCliente"));
    if (rs.Entero(QStringLiteral("VentaRealizada")) == 0) {
      r = Resultado::NoRealizada;
      return false;
    }
    // Returning false here leaves the row and its stamp as they were, and no event is logged;
    // SinCambio still reaches the caller as a success with an empty motivo.
    if (anterior == idCliente) {
      r = Resultado::SinCambio;
      return false;
    }
    // The row is written first: from here on it is this station's until
    // the commit, and a station paying the sale meanwhile waits on it.
    switch (sello.ActualizarConSello(db_, QStringLiteral("Ventas"), QStringLiteral("idCliente = ") + s.Strg(idCliente),
                                     QStringLiteral("idVenta = ") + QString::number(idVenta), &selloNuevo, false)) {
      case clsRegTS::ResultadoSello::Guardado:
        break;
      case clsRegTS::ResultadoSello::Conflicto:
        r = Resultado::Conflicto;
        return false;
      case clsRegTS::ResultadoSello::Error:
        detalle = db_.UltimoError().text();
        return false;
    }
    const int pagos = Existe(QStringLiteral("SELECT idMovimiento FROM MovimientoCaja WHERE idVenta = ?"), {idVenta});
    // Both 1 and -1 stop the change, but only 1 names the payments as the reason; -1 leaves r at
    // Error.
    if (pagos != 0) {
      if (pagos > 0) r = Resultado::TienePagos;
      return false;
    }
    // A receivable counts whether it points at the sale by idVenta or by its origin code, the
    // latter only for the two sale origins, since other origins may use the same number.
    const int cuenta = Existe(QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE idVenta = ? OR "
                                             "(CodigoOrigen = ? AND idOrigenMovimientoCuenta IN ('VENTA', 'NCVENTA'))"),
                              {idVenta, idVenta});
    if (cuenta != 0) {
      if (cuenta > 0) r = Resultado::TieneCuentaPorCobrar;
      return false;
    }
    const QString descripcion = QStringLiteral("Cambio de cliente de la venta ") + QString::number(idVenta) +
                                QStringLiteral(" de ") + anterior + QStringLiteral(" a ") + idCliente;
    // The event shares the transaction through db_, so a change that cannot be logged is not kept.
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, NombreEvento(), descripcion, idVenta, idCliente,
                                                         0, &db_))
      return false;
    r = Resultado::Cambiado;
    return true;
  };
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(cuerpo);
  // The body sets Cambiado before the commit, so a commit that fails must turn it back into Error.
  // The refusals keep their own reason, because they never meant to commit.
  if (fin != clsDB::FinTransaccion::Confirmada && r == Resultado::Cambiado) r = Resultado::Error;
  if (r == Resultado::Cambiado || r == Resultado::SinCambio) return r;
  motivo = Motivo(r);
  if (r == Resultado::Error && !detalle.isEmpty()) motivo += QStringLiteral(": ") + detalle;
  return r;
}
