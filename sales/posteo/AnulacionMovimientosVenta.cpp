#include "posteo/AnulacionMovimientosVenta.h"

#include <QStringList>

#include "RegistroServicios.h"
#include "caja/BloqueoCaja.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cuentas/ISaldoAFavorCuenta.h"
#include "cuentas/PagosSaldoAFavorVenta.h"
#include "cuentas/SaldosCuentas.h"

namespace {
const QString kErrorBorrado = QStringLiteral("Error al intentar eliminar una ficha o registros de la base de datos");
}

ResultadoPasoVenta AnulacionMovimientosVenta::AnularMovimientosCaja(qint32 idVenta) {
  // The registers the sale's open money is in, each of its company and
  // branch, in one order for every station.
  struct Caja {
    QString id, compania, sede;
  };
  QList<Caja> cajas;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT DISTINCT idCaja, idCompania, idSedeCompania FROM MovimientoCaja WHERE "
                                         "idVenta = ? AND idJornada IS NULL AND idCaja IS NOT NULL ORDER BY idCaja, "
                                         "idCompania, idSedeCompania"),
                          {idVenta}, {.avisarError = false}))
      return {false, kErrorBorrado};
    for (; !rs.Eof(); rs.MoveNext())
      cajas.push_back({rs.Texto(QStringLiteral("idCaja")), rs.Texto(QStringLiteral("idCompania")),
                       rs.Texto(QStringLiteral("idSedeCompania"))});
  }
  for (const Caja& c : cajas) {
    SesionCaja s = SesionCaja::DeLaAplicacion();
    s.idCompania = c.compania;
    s.idSedeCompania = c.sede;
    BloqueoCaja bloqueo(db_, s, cache_);
    const auto estado = bloqueo.Leer(c.id);
    if (!estado) return {false, kErrorBorrado};
    // A closed register has no closing to race with: its rows wait for
    // the next opening's shift as they are.
    if (!estado->Abierta) continue;
    const QString razon = bloqueo.Tomar(c.id);
    if (!razon.isEmpty()) return {false, razon};
  }
  // Under the locks: a closing that got in first has stamped the money it
  // counted, and that money stays as counted.
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimiento FROM MovimientoCaja WHERE idVenta = ? AND idJornada "
                                         "IS NOT NULL AND Monto <> 0"),
                          {idVenta}, {.avisarError = false}))
      return {false, kErrorBorrado};
    if (!rs.Eof())
      return {false, QStringLiteral("No se puede anular esta venta porque está relacionada a un movimiento de caja "
                                    "cuya jornada está cerrada.")};
  }
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET Monto = 0, MontoPagadoVenta = 0, InfoAdic = ? "
                                           "WHERE idVenta = ?"),
                            nullptr, {QStringLiteral("***VENTA ANULADA***"), idVenta}, {.avisarError = false}))
    return {false, kErrorBorrado};
  return {true, {}};
}

ResultadoPasoVenta AnulacionMovimientosVenta::EliminarCuentaPorCobrar(qint32 idVenta) {
  QStringList clientes;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT DISTINCT idCliente FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta "
                                         "= 'VENTA' AND CodigoOrigen = ? AND idCliente IS NOT NULL"),
                          {idVenta}, {.avisarError = false}))
      return {false, kErrorBorrado};
    for (; !rs.Eof(); rs.MoveNext()) clientes << rs.Texto(QStringLiteral("idCliente"));
  }
  const QString deLaVenta =
      QStringLiteral(" WHERE idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = ? AND ");
  const QString conPagos = QStringLiteral(
      "EXISTS (SELECT D.idPagosCuenta_Detalle FROM PagosCuenta_Detalle D WHERE D.idMovimientoCuenta = "
      "MovimientoCuenta.idMovimientoCuenta)");
  if (db_.ExisteTabla(QStringLiteral("PagosCuenta_Detalle"))) {
    // What the sale paid with its customer's credit balance goes back to
    // that balance: its payments are voided, read as they are now. A
    // payment collected in the accounts (one that got in meanwhile too)
    // keeps the sale from being annulled.
    PagosSaldoAFavorVenta pagos(db_);
    const std::optional<bool> otros = pagos.OtrosPagos(idVenta, true);
    if (!otros) return {false, kErrorBorrado};
    if (*otros) return {false, PagosSaldoAFavorVenta::TextoConPagos()};
    const auto propios = pagos.DeLaVenta(idVenta, true);
    if (!propios) return {false, kErrorBorrado};
    if (!propios->empty()) {
      const ResultadoPasoVenta r = RegistroServicios::obtener<ISaldoAFavorCuenta>()->DevolverSaldoAFavor(
          db_, SesionCaja::DeLaAplicacion(), idVenta);
      if (!r.Ok) return r;
    }
    // A movement a voided payment names stays, annulled, for that
    // payment's history; the rest goes.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Anulado = ") + db_.Sintaxis().sTrue() +
                                  QStringLiteral(", Valido = ") + db_.Sintaxis().sFalse() +
                                  QStringLiteral(", FechaAnulacion = ?, RWVS = RWVS + 1") + deLaVenta + conPagos,
                              nullptr, {SesionCaja::DeLaAplicacion().Ahora(), idVenta}, {.avisarError = false}) ||
        !db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCuenta") + deLaVenta + QStringLiteral("NOT ") +
                                  conPagos,
                              nullptr, {idVenta}, {.avisarError = false}))
      return {false, kErrorBorrado};
  } else if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta = "
                                                  "'VENTA' AND CodigoOrigen = ?"),
                                   nullptr, {idVenta}, {.avisarError = false})) {
    return {false, kErrorBorrado};
  }
  // Marked also when the annulment rolls back later: a refresh that finds
  // nothing new costs nothing.
  if (auto saldos = RegistroServicios::obtener<SaldosCuentas>())
    for (const QString& c : clientes) saldos->MarcarSaldoCliente(c);
  return {true, {}};
}
