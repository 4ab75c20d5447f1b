/*
 * Replaces the unit cost of one stored sale line and everything derived from it. Corregir first
 * settles what needs no transaction (the arguments, the right, the new figures from Calcular),
 * then moves the sale's stamp, writes the line, adds up the sale's totals again, records the event
 * and reads the final stamp before committing. Each failure after the transaction is requested
 * leaves through the local `fallar`, which rolls back. The caller's output figures are assigned
 * only after the commit.
 */
#include "backoffice/CorreccionCostoVenta.h"

#include <QVariantList>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/LineaVenta.h"

const QString CorreccionCostoVenta::kEventoCorto = QStringLiteral("COSTV");

CorreccionCostoVenta::CorreccionCostoVenta(clsDB& db, VerificarPermiso permiso)
    : db_(db), permiso_(std::move(permiso)) {}

// PorcentajeCAP is used as a plain factor, with no division by 100. Cost 10, quantity 3 and factor
// 0.2 give a total of 30, a CAP of 2 a unit and 6 for the line. If any of the three products comes
// back empty, no figures are returned at all.
std::optional<CorreccionCostoVenta::Costos> CorreccionCostoVenta::Calcular(const LineaVenta& linea,
                                                                           const Monto& costo) {
  Costos c;
  c.Unitario = costo;
  const auto total = costo.multiplicar(linea.Cant);
  const auto cap = costo.multiplicar(linea.PorcentajeCAP);
  if (!total || !cap) return std::nullopt;
  const auto capNeto = cap->multiplicar(linea.Cant);
  if (!capNeto) return std::nullopt;
  c.TotalNeto = *total;
  c.CAPUnitario = *cap;
  c.CAPNeto = *capNeto;
  return c;
}

CorreccionCostoVenta::Resultado CorreccionCostoVenta::Corregir(qint32 idVenta, qint64 sello, const LineaVenta& linea,
                                                               const Monto& nuevo, Costos& costos, qint64& selloNuevo,
                                                               QString* error) {
  // NadaHecho and SinPermiso set no message, so an old text must not remain in the caller's
  // string.
  if (error) error->clear();
  // Zero is accepted as a new cost; only a negative one is turned away.
  if (idVenta <= 0 || linea.idMovimientoInventario <= 0 || nuevo.esNegativo() || nuevo == linea.CostoUnitario)
    return Resultado::NadaHecho;
  QString autorizadoPor;
  // Equal costs have already returned, so the second branch is a true reduction: from 12.50, a
  // cost of 13.00 asks for right 551 and 12.00 for 552.
  const qint32 permiso = nuevo > linea.CostoUnitario ? kPermisoSubir : kPermisoBajar;
  // Asked before the transaction opens, so the sale's row is not held while another user
  // authorises. Without a check function the change is refused.
  if (!permiso_ || !permiso_(permiso, autorizadoPor)) return Resultado::SinPermiso;
  const std::optional<Costos> c = Calcular(linea, nuevo);
  if (!c) {
    if (error) *error = QStringLiteral("El costo no cabe en el renglón");
    return Resultado::Fallido;
  }

  // The database's error text is read before the rollback, which could replace it. The level test
  // covers a transaction that never began. A conflict reports its reason alone, since no database
  // error caused it.
  auto fallar = [&](Resultado r, const QString& motivo) {
    const QString detalle = db_.UltimoError().text();
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    if (error)
      *error = detalle.isEmpty() || r == Resultado::Conflicto ? motivo : motivo + QStringLiteral(": ") + detalle;
    return r;
  };
  const OpcionesSQL silencioso{.avisarError = false};
  if (!db_.vBeginTrans()) return fallar(Resultado::Fallido, QStringLiteral("No se pudo iniciar la transacción"));
  qint32 n = 0;
  // The stamp first: of two stations correcting one sale read at the same
  // stamp exactly one gets past this line.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ?"), &n,
                            {idVenta, sello}, silencioso))
    return fallar(Resultado::Fallido, QStringLiteral("No se pudo marcar la venta %1").arg(idVenta));
  // Both stations read stamp 41: the first moves it to 42, and the second finds no row with 41, so
  // n is 0. A sale deleted meanwhile ends here too.
  if (n != 1) return fallar(Resultado::Conflicto, clsRegTS::TituloConflicto());
  // Reset so that the count of the stamp update cannot pass for that of the line.
  n = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE MovimientoInventario_A SET CostoUnitario = ?, CostoTotalNeto = ?, "
                         "CostoCAPUnitario = ?, CostoCAPNeto = ? WHERE idMovimientoInventario = ? AND idVenta = ?"),
          &n,
          {QVariant::fromValue(c->Unitario), QVariant::fromValue(c->TotalNeto), QVariant::fromValue(c->CAPUnitario),
           QVariant::fromValue(c->CAPNeto), linea.idMovimientoInventario, idVenta},
          silencioso))
    return fallar(Resultado::Fallido, QStringLiteral("No se pudo guardar el costo del renglón"));
  // The update asks for the line and its sale together, so a line of another sale matches nothing,
  // and the stamp already moved is rolled back.
  if (n != 1)
    return fallar(Resultado::Fallido, QStringLiteral("El renglón no está guardado en la venta %1").arg(idVenta));
  // Runs after the line's update so that the sums include the new cost. They are taken afresh from
  // the stored lines rather than adjusted by the difference.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE Ventas SET CostoActual = (SELECT COALESCE(SUM(CostoTotalNeto), 0) FROM "
                         "MovimientoInventario_A WHERE idVenta = ?), CostoCAP = (SELECT COALESCE(SUM(CostoCAPNeto), 0) "
                         "FROM MovimientoInventario_A WHERE idVenta = ?) WHERE idVenta = ?"),
          nullptr, {idVenta, idVenta, idVenta}, silencioso))
    return fallar(Resultado::Fallido, QStringLiteral("No se pudieron recalcular los costos de la venta"));
  // The single arg call with several texts replaces all the markers in one pass, so a "%1" inside
  // an item code stays as it is.
  const QString evento = QStringLiteral("Venta %1, renglón %2 (%3), CostoUnitario: anterior %4, nuevo %5")
                             .arg(QString::number(idVenta), QString::number(linea.idMovimientoInventario), linea.idItem,
                                  linea.CostoUnitario.toString(), nuevo.toString());
  // The event is handed this same connection, and a missing service or a failed record cancels the
  // correction: no cost changes without its event.
  const auto seguridad = Servicio<ServiciosSeguridad>();
  if (!seguridad ||
      !seguridad->RegistrarEvento(kTipoEvento, kEventoCorto, evento, idVenta, linea.idItem, 0, &db_, autorizadoPor))
    return fallar(Resultado::Fallido, QStringLiteral("No se pudo registrar el evento"));
  // Every update of the sale's row moves its stamp: the one to keep is the
  // stamp the row carries once all of them ran.
  qint64 selloFinal = 0;
  {
    // The block destroys the recordset before the commit. The stamp is read while the transaction
    // is still open, so it is not one that another station moved on after the commit.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = ?"), {idVenta},
                          {.avisarError = false}) ||
        rs.Eof())
      return fallar(Resultado::Fallido, QStringLiteral("No se pudo leer la venta %1").arg(idVenta));
    selloFinal = rs.Valor(QStringLiteral("RWVS")).toLongLong();
  }
  // A refused commit also goes through `fallar`, and the caller's `costos` and `selloNuevo` keep
  // their earlier values.
  if (!db_.vCommitTrans(false))
    return fallar(Resultado::Fallido, QStringLiteral("No se pudo confirmar la transacción"));
  costos = *c;
  selloNuevo = selloFinal;
  return Resultado::Guardado;
}
