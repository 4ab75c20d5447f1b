/*
 * Recalculates saved commissions by feeding order lines, one after another, to a fresh
 * clsComisionServicio. An order has to be loaded first, because the recalculation works from the
 * order id and line list kept in the object and refuses to run without them. For each line it
 * finds out whether the instalment was paid by card and passes that to the engine. Starting from a
 * staff row instead, the code looks up its order, loads it and then follows the same path. The
 * first failure ends the run, and its reason stays in motivo_.
 */
#include "comisiones/clsRegistroServicio.h"

#include <QSqlError>
#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comisiones/clsComisionServicio.h"

namespace {

bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}

}  // namespace

// Always returns false, so a caller can record the reason and leave in one statement.
bool clsRegistroServicio::fallo(const QString& motivo) {
  motivo_ = motivo;
  return false;
}

// The order is checked apart from its lines, so an order without service lines still loads, with
// an empty list.
bool clsRegistroServicio::CargarOrden(qint32 idOrden) {
  motivo_.clear();
  clsRecordset rs;
  if (!abrir(db_, rs, QStringLiteral("SELECT idOrden FROM OrdenServicios WHERE idOrden = ?"), {idOrden}))
    return fallo(QStringLiteral("No se pudo leer la orden de servicio: ") + db_.UltimoError().text());
  if (rs.Eof()) return fallo(QStringLiteral("La orden de servicio %1 no existe.").arg(idOrden));
  rs.Close();
  if (!abrir(db_, rs,
             QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = ? AND Tipo = 0 "
                            "ORDER BY idOrdenServicioDetalle"),
             {idOrden}))
    return fallo(QStringLiteral("No se pudieron leer los renglones de la orden: ") + db_.UltimoError().text());
  std::vector<qint32> renglones;
  for (; !rs.Eof(); rs.MoveNext()) renglones.push_back(rs.Entero(QStringLiteral("idOrdenServicioDetalle")));
  // Members change only after both reads have worked, so a failure leaves the previous order and
  // its lines together.
  idOrden_ = idOrden;
  renglones_ = std::move(renglones);
  return true;
}

// The result tells whether the question could be answered; the answer itself is in hay. An
// instalment without a sale matches nothing in the join and counts as not paid by card.
bool clsRegistroServicio::PagadaConTarjeta(qint32 idOrdenServicioDetalle, qint32 idCuota, bool& hay) {
  hay = false;
  // A run over every instalment has no one sale to ask.
  if (idCuota < 0) return true;
  clsRecordset rs;
  if (!abrir(db_, rs,
             QStringLiteral("SELECT 1 FROM MovimientoCaja M INNER JOIN OrdenServiciosDetalleCuotas C ON C.idVenta = "
                            "M.idVenta WHERE C.idOrdenServicioDetalle = ? AND C.idCuota = ? AND M.idFormaDePago IN "
                            "(?, ?)"),
             {idOrdenServicioDetalle, idCuota, QStringLiteral("TCREDITO"), QStringLiteral("TDEBITO")}))
    return fallo(QStringLiteral("No se pudieron leer los pagos de la cuota: ") + db_.UltimoError().text());
  hay = !rs.Eof();
  return true;
}

bool clsRegistroServicio::RecalcularComisionRenglon(qint32 idOrdenServicioDetalle, qint32 idCuota) {
  motivo_.clear();
  if (idOrden_ <= 0) return fallo(QStringLiteral("No hay una orden de servicio cargada."));
  std::vector<qint32> renglones;
  // With no lines loaded, asking for all of them does nothing and succeeds.
  if (idOrdenServicioDetalle < 1) {
    renglones = renglones_;
  } else {
    // A line of another order regenerates nothing of this one.
    if (std::find(renglones_.begin(), renglones_.end(), idOrdenServicioDetalle) == renglones_.end())
      return fallo(
          QStringLiteral("El renglón %1 no es un servicio de la orden %2.").arg(idOrdenServicioDetalle).arg(idOrden_));
    renglones = {idOrdenServicioDetalle};
  }
  for (const qint32 r : renglones) {
    // A new engine for each line keeps the staff and terms read for one line out of the next.
    clsComisionServicio motor(db_);
    if (!motor.DatoEntradaCuotaServicio({idOrden_, r, idCuota}, 0, false))
      return fallo(QStringLiteral("El renglón de servicio no está indicado."));
    bool plastico = false;
    // The reason was already recorded by PagadaConTarjeta.
    if (!PagadaConTarjeta(r, idCuota, plastico)) return false;
    clsComisionServicio::Costos costos;
    if (!motor.AplicarComision(false, false, costos, plastico, true)) return fallo(motor.Motivo());
  }
  return true;
}

bool clsRegistroServicio::AbrirYRecalcularComisionRegistroDetallePersonal(qint32 idOrdenServicioDetallePersonal) {
  motivo_.clear();
  clsRecordset rs;
  if (!abrir(
          db_, rs,
          QStringLiteral("SELECT P.idOrdenServicioDetalle, P.idCuota, D.idOrden FROM OrdenServiciosDetallePersonal P "
                         "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = P.idOrdenServicioDetalle "
                         "WHERE P.idOrdenServicioDetallePersonal = ?"),
          {idOrdenServicioDetallePersonal}))
    return fallo(QStringLiteral("No se pudo leer el servidor del renglón: ") + db_.UltimoError().text());
  // The inner join also drops a staff row whose line does not exist, so that case ends here as
  // well.
  if (rs.Eof())
    return fallo(
        QStringLiteral("El servidor %1 no está en ningún renglón de servicio.").arg(idOrdenServicioDetallePersonal));
  const qint32 renglon = rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
  const qint32 cuota = rs.Entero(QStringLiteral("idCuota"));
  const qint32 orden = rs.Entero(QStringLiteral("idOrden"));
  rs.Close();
  // These limits matter because RecalcularComisionRenglon gives low values a wider meaning: a line
  // of 0 would regenerate the whole order, and an instalment of -1 all the instalments.
  if (renglon < 1 || cuota < 0 || orden < 1)
    return fallo(QStringLiteral("El servidor no tiene renglón, cuota u orden."));
  // Loading comes first because it fills the list the line is checked against; it also replaces
  // any order loaded before. A line whose Tipo is not 0 is not in that list and is refused.
  return CargarOrden(orden) && RecalcularComisionRenglon(renglon, cuota);
}
