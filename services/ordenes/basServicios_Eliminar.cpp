/*
 * Deletes a stored service order, works out the next order number of the day, and turns away
 * customer DEF for users without the right to it. A deletion passes through confirmation,
 * permission and a reload of the window before cambiarOrden runs the lambda that does the database
 * work. The payment check is made twice: on the reloaded flags, which spares a pointless
 * transaction, and again on the stored rows inside it. The window is cleared only once
 * cambiarOrden reports Hecho.
 */
#include <QDateTime>
#include <QMetaType>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/basServicios.h"

namespace {

QString textoNoEliminable() {
  return QStringLiteral(
      "No se puede eliminar este servicio porque el mismo se encuentra facturado o tiene alguna cuota pagada");
}

}  // namespace

// The order goes whole or not at all: the stamped write, the payment check
// on the stored rows, the unlinking of its reception records, the delete
// (its lines, events, states and notices go with it) and the business
// event are one transaction.
basServicios::Resultado basServicios::EliminarServicio(IVentanaServicio& v) {
  if (v.Agregar() || v.NumeroCC() <= 0) return Resultado::Cancelado;
  // The second button is the default, so pressing Enter by reflex does not delete the order.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Está Seguro desea eliminar este servicio?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("Confirmar Eliminación")) != vb::Yes)
    return Resultado::Cancelado;
  QString autorizado;
  if (!entorno_->PermisoAutorizado(kPermisoEliminar, autorizado)) return Resultado::Cancelado;
  // The reload must come before DatosServicio is read, because the flags tested next would
  // otherwise be as old as the window's last load.
  if (!v.ReAbrir(false)) return Resultado::Cancelado;
  const typeDatosServicio d = v.DatosServicio();
  if (d.EstaFacturado || d.TieneCuotasAbonadas || d.TieneCuotasFacturadas) {
    avisar(textoNoEliminable(), vb::Exclamation);
    return Resultado::Cancelado;
  }
  const qint32 id = v.NumeroCC();
  // Put together before the delete, while the customer and patient are still at hand; the business
  // event stores it once the order row is gone.
  const QString descripcion = QStringLiteral("Cliente: ") + d.idCliente + QStringLiteral(", ") +
                              entorno_->ActorServicio() + d.idPaciente + QStringLiteral(", Servicio: ") +
                              QString::number(id);
  // Set inside the lambda so that the code after cambiarOrden can tell a refusal for payment from
  // other failures.
  bool pagado = false;
  const Resultado r = cambiarOrden(v, {}, [&] {
    // What another station invoiced or paid since the reload is seen here,
    // under the order's lock.
    clsRecordset rs;
    // Returns a row only when the order itself has a sale, or when some instalment of its lines
    // has a sale or an account movement. An empty result therefore means the delete may go on.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT O.idOrden FROM OrdenServicios O WHERE O.idOrden = ? AND (O.idVenta IS "
                                         "NOT NULL OR EXISTS (SELECT 1 FROM OrdenServiciosDetalle D INNER JOIN "
                                         "OrdenServiciosDetalleCuotas C ON C.idOrdenServicioDetalle = "
                                         "D.idOrdenServicioDetalle WHERE D.idOrden = O.idOrden AND (C.idVenta IS NOT "
                                         "NULL OR C.idMovimientoCuenta IS NOT NULL)))"),
                          {id}, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo leer la orden de servicio: ") + db_.UltimoError().text());
    if (!rs.Eof()) {
      pagado = true;
      return fallo(textoNoEliminable());
    }
    // A paso that returns false skips the statement after it and ends the lambda through fallo. No
    // row count is taken, since an order with no reception records is normal.
    if (!paso(Paso::Desvincular) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET idServicio = NULL WHERE idServicio = ?"),
                              nullptr, {id}, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudieron desvincular las atenciones del servicio: ") +
                   db_.UltimoError().text());
    // Exactly one row must go: a count of 0 means the order was no longer there, and it is treated
    // as a failure like an SQL error.
    qint32 n = 0;
    if (!paso(Paso::Eliminar) ||
        !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM OrdenServicios WHERE idOrden = ?"), &n, {id},
                              {.avisarError = false}) ||
        n != 1)
      return fallo(QStringLiteral("No se pudo eliminar el servicio: ") + db_.UltimoError().text());
    if (!paso(Paso::EventoNegocio) || !entorno_->RegistrarEvento(db_, 34, QStringLiteral("EOS"), descripcion, id, 0))
      return fallo(QStringLiteral("No se pudo registrar el evento de la eliminación del servicio."));
    return true;
  });
  // Brings the invoice or payment just found into the window, so the user sees why the order
  // stayed. The result is still Fallo.
  if (r == Resultado::Fallo && pagado) v.ReAbrir(false);
  if (r != Resultado::Hecho) return r;
  v.LimpiarVentana();
  avisar(QStringLiteral("Servicio eliminado con éxito"), vb::Information);
  return r;
}

QString basServicios::SiguienteCodigoDia() {
  // DiaCreacion is compared for equality, so the server's date is taken at midnight; a time of day
  // left in it would not match a date stored at midnight.
  const QDateTime hoy(entorno_->FechaHoraServidor().date(), QTime(0, 0));
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MAX(CodigoDia) AS Ultimo FROM OrdenServicios WHERE DiaCreacion = ? AND "
                                       "CodigoDia > 0"),
                        {hoy}, {.avisarError = false}) ||
      rs.Eof())
    return QStringLiteral("1");
  // With 7 as the day's highest code this gives "8".
  return QString::number(rs.Entero(QStringLiteral("Ultimo")) + 1);
}

bool basServicios::ValidarClienteDEFServicio(bool Iniciando, IVentanaServicio& v) {
  const typePermisosServicio& p = v.P();
  // Each phase has its own right, and holding it accepts whatever customer is in the box.
  if (Iniciando ? p.IniciarServicioClienteDEF : p.ValidarServicioClienteDEF) return true;
  const auto esDEF = [](const QString& c) { return c.trimmed().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0; };
  if (!esDEF(v.CodigoCliente())) return true;
  // DEF is cleared before the search opens, so that a cancelled search cannot leave it standing as
  // the choice. A valid new customer returns true when validating but false when starting, so
  // false with Iniciando does not by itself mean that the box is empty.
  v.CodigoCliente(QString());
  v.AbrirCliente();
  const QString elegido = v.CodigoCliente().trimmed();
  // A search given up leaves the box empty: that is no customer at all.
  if (!elegido.isEmpty() && !esDEF(elegido)) return !Iniciando;
  avisar(QStringLiteral("Favor especifique un cliente diferente a \"DEF\" (Consumidor Final)"), vb::Exclamation);
  return false;
}
