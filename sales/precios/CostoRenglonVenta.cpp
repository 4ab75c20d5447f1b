/*
 * Changes the unit cost of one saved sale line, in the database and then in memory. Permission,
 * the new cost and the amounts derived from it are settled before the transaction begins, so no
 * question is open while rows are locked. Inside it the line, the sale's cost totals and the event
 * record succeed or fail together.
 */
#include "precios/CostoRenglonVenta.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "preguntas/IDialogosVenta.h"

const QString CostoRenglonVenta::kEventoCorto = QStringLiteral("COSTV");

CostoRenglonVenta::CostoRenglonVenta(clsRenglonFactura& lineas, clsDB& db) : lineas_(lineas), db_(db) {}

// NadaHecho covers a line that does not qualify, a missing permission and a cancelled or negative
// cost, and leaves the error empty. Fallido means an amount could not be computed or the
// transaction failed, with the reason in error.
CostoRenglonVenta::Resultado CostoRenglonVenta::CambiarRenglonCosto(qint32 id, qint32 idVenta, QString* error) {
  if (error) error->clear();
  if (id < 1 || id > lineas_.Renglones()) return Resultado::NadaHecho;
  const LineaVenta l = lineas_.Linea(id);
  // Only a line with a stored stock movement goes on, since that number is the key of the row
  // updated below.
  if (l.idMovimientoInventario <= 0) return Resultado::NadaHecho;

  QString autorizadoPor;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoCambiarCosto, UsuarioActual::nombre(), QString(), true,
                                                        true, &autorizadoPor))
    return Resultado::NadaHecho;
  // The prompt starts from the current cost. Zero is accepted; a negative cost ends the call with
  // nothing changed.
  Monto costo = l.CostoUnitario;
  if (!RegistroServicios::obtener<IDialogosVenta>()->PedirMontoVenta(
          QStringLiteral("Favor introduzca el costo unitario de este renglón"), costo))
    return Resultado::NadaHecho;
  if (costo.esNegativo()) return Resultado::NadaHecho;

  // Computed here, an arithmetic failure leaves nothing to roll back. With a cost of 10, a
  // quantity of 3 and a PorcentajeCAP of 0.05, the total is 30, the CAP cost per unit 0.5 and its
  // net 1.5.
  Monto costoTotal, capUnitario, capNeto;
  try {
    costoTotal = costo * l.Cant;
    capUnitario = costo * l.PorcentajeCAP;
    capNeto = capUnitario * l.Cant;
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return Resultado::Fallido;
  }

  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  const QString evento =
      QStringLiteral("Costo de renglón de venta %1, Item: %2, Anterior: %3, Nuevo: %4")
          .arg(QString::number(idVenta), l.idItem, FormatoValores::formatear(l.CostoUnitario, mascara),
               FormatoValores::formatear(costo, mascara));
  // The database's error text is read before the rollback, which could replace it. The level is
  // checked because this also runs when the transaction never began.
  auto fallar = [&](const QString& motivo) {
    const QString detalle = db_.UltimoError().text();
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    if (error) *error = detalle.isEmpty() ? motivo : motivo + QStringLiteral(": ") + detalle;
    return Resultado::Fallido;
  };
  const OpcionesSQL silencioso{.avisarError = false};
  if (!db_.vBeginTrans()) return fallar(QStringLiteral("No se pudo iniciar la transacción"));
  qint32 n = 0;
  // The sale's row is taken first: two stations changing lines of one sale
  // wait for each other here, and each total counts the other's cost.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET CostoActual = CostoActual WHERE idVenta = ?"), &n,
                            {idVenta}, silencioso) ||
      n != 1)
    return fallar(QStringLiteral("La venta %1 no existe").arg(idVenta));
  // Reset so that the row counted by the previous update cannot pass for this one.
  n = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE MovimientoInventario_A SET CostoUnitario = ?, CostoTotalNeto = ?, "
                         "CostoCAPUnitario = ?, CostoCAPNeto = ? WHERE idMovimientoInventario = ? "
                         "AND idVenta = ?"),
          &n,
          {QVariant::fromValue(costo), QVariant::fromValue(costoTotal), QVariant::fromValue(capUnitario),
           QVariant::fromValue(capNeto), l.idMovimientoInventario, idVenta},
          silencioso) ||
      n != 1)
    return fallar(QStringLiteral("El renglón %1 no está guardado en la venta %2").arg(id).arg(idVenta));
  // The totals are summed again from the lines after the update above, so they include the new
  // cost; a line now at 30 beside another at 12 gives 42.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE Ventas SET CostoActual = (SELECT COALESCE(SUM(CostoTotalNeto), 0) FROM "
                         "MovimientoInventario_A WHERE idVenta = ?), CostoCAP = (SELECT COALESCE(SUM(CostoCAPNeto), 0) "
                         "FROM MovimientoInventario_A WHERE idVenta = ?) WHERE idVenta = ?"),
          nullptr, {idVenta, idVenta, idVenta}, silencioso))
    return fallar(QStringLiteral("No se pudieron recalcular los costos de la venta"));
  // The event is written on the same connection before the commit, so a cost change is never kept
  // without its record, which also carries who authorised it.
  if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, kEventoCorto, evento, idVenta, l.idItem, 0, &db_,
                                                       autorizadoPor))
    return fallar(QStringLiteral("No se pudo registrar el evento"));
  if (!db_.vCommitTrans(false)) return fallar(QStringLiteral("No se pudo confirmar la transacción"));

  // The line in memory changes only after the commit; after a rollback it still shows the old
  // costs, as the database does.
  LineaVenta& m = lineas_.LineaEditable(id);
  m.CostoUnitario = costo;
  m.CostoTotalNeto = costoTotal;
  m.CostoCAPUnitario = capUnitario;
  m.CostoCAPNeto = capNeto;
  ServicioMensajes::MsgBox(QStringLiteral("Costo actual ajustado con éxito"), vb::Information,
                           TextosFichas::producto());
  return Resultado::Guardado;
}
