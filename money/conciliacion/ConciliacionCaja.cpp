/*
 * Compares what the cashier counted with the computed amounts and turns the differences into
 * movements. Llenar comes first and fixes the register and its rows; Declarar then fills in the
 * counts and Cuadrar judges them. If Cuadrar answers that differences must be accepted, it is
 * called again with the acceptance. The differences then go either to the database through
 * `escribir` or to the pending list, both built by `fila`.
 */
#include "conciliacion/ConciliacionCaja.h"

#include <QDateTime>
#include <QSqlError>
#include <QVariant>

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/MovimientosCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

Monto montoDe(clsRecordset& rs, const QString& campo) { return rs.EsNulo(campo) ? Monto() : rs.MontoCampo(campo); }
QString textoDe(clsRecordset& rs, const QString& campo) { return rs.EsNulo(campo) ? QString() : rs.Texto(campo); }

}  // namespace

ConciliacionCaja::ConciliacionCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache,
                                   std::function<bool(const Monto&, const Monto&)> igual)
    : db_(db), sesion_(std::move(sesion)), cache_(cache), igual_(std::move(igual)) {
  if (!igual_) igual_ = [](const Monto& a, const Monto& b) { return a == b; };
}

bool ConciliacionCaja::Llenar(const QString& idCaja) {
  // Everything from an earlier count is dropped before reading, so a failed reading leaves no rows
  // and no acceptance behind. The choice to defer differences is kept.
  idCaja_ = idCaja;
  renglones_.clear();
  efectivo_ = -1;
  veredictos_ = false;
  aceptada_ = false;
  pendientes_.clear();
  CajaVentas caja(db_, sesion_, cache_);
  qint32 idCierre = -1, uno = 1;
  QString c = idCaja;
  QDateTime fecha;
  Monto monto;
  // The latest closing sets the lower limit of the shift; without it the reading stops, as the
  // sums could not be bounded.
  if (!caja.UltimoMovimientoOperacionCaja(idCierre, c, fecha, uno, CajaVentas::OperacionCierre(), false, monto))
    return false;
  clsRecordset rs;
  // The order of the result is the order of `renglones_`, whose positions Declarar takes as its
  // index.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT M.idFormaDePago, M.idPuntoVenta, SUM(M.MontoMonedaExtranjera) AS "
                         "SumaDeMontoMonedaExtranjera, SUM(M.Monto) AS SumaDeMonto FROM MovimientoCaja M WHERE "
                         "M.idCaja = ? AND M.idJornada IS NULL AND M.idMovimiento > ? AND M.idCompania = ? AND "
                         "M.idSedeCompania = ? AND M.Anulado = ") +
              db_.Sintaxis().sFalse() +
              QStringLiteral(" GROUP BY M.idFormaDePago, M.idPuntoVenta ORDER BY M.idFormaDePago, M.idPuntoVenta"),
          {idCaja, idCierre, sesion_.idCompania, sesion_.idSedeCompania}, {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Renglon r;
    r.idFormaDePago = textoDe(rs, QStringLiteral("idFormaDePago"));
    r.idPuntoVenta = textoDe(rs, QStringLiteral("idPuntoVenta"));
    r.Monto = montoDe(rs, QStringLiteral("SumaDeMonto"));
    r.MontoMonedaExtranjera = montoDe(rs, QStringLiteral("SumaDeMontoMonedaExtranjera"));
    // The size before the row is added is the position it will have.
    if (r.idFormaDePago.toUpper() == CajaVentas::FormaDePagoEfectivo().toUpper())
      efectivo_ = static_cast<int>(renglones_.size());
    renglones_.push_back(std::move(r));
  }
  return true;
}

Monto ConciliacionCaja::SaldoGeneral() const {
  Monto total;
  for (const Renglon& r : renglones_) total += r.Monto;
  return total;
}

void ConciliacionCaja::Declarar(int i, const Monto& declarado) {
  if (veredictos_ || i < 0 || i >= static_cast<int>(renglones_.size())) return;
  // A count of zero is a declaration too, which is why a separate flag records it.
  renglones_[i].MontoDeclarado = declarado;
  renglones_[i].Declarado = true;
}

ConciliacionCaja::Resultado ConciliacionCaja::Cuadrar(bool restringido, bool aceptarDiferencias, QString& error) {
  error.clear();
  if (aceptada_) return Resultado::Aceptada;
  bool alguno = false;
  for (const Renglon& r : renglones_) alguno = alguno || r.Declarado;
  // A shift closed with its amounts in view compares only what the cashier
  // counted; nothing counted, nothing to compare.
  if (!restringido && !alguno) {
    aceptada_ = true;
    return Resultado::Aceptada;
  }
  // All rows are checked before any verdict is set, so this return leaves the declarations open to
  // change.
  if (restringido)
    for (const Renglon& r : renglones_)
      if (!r.Declarado) return Resultado::FaltanDeclarar;
  bool cortos = false;
  for (Renglon& r : renglones_) {
    // A row without a declaration counts as squared and produces no movement. With 100 computed
    // and exact equality, 103 is a surplus, and 95 is neither squared nor surplus, hence a
    // shortage.
    r.Cuadra = !r.Declarado || igual_(r.MontoDeclarado, r.Monto);
    r.Sobrante = !r.Cuadra && r.MontoDeclarado > r.Monto;
    cortos = cortos || (!r.Cuadra && !r.Sobrante);
  }
  // Set before the return below: once the cashier may see the verdicts, the counts can no longer
  // be adjusted to them. Surpluses alone need no acceptance and go on.
  veredictos_ = true;
  if (cortos && !aceptarDiferencias) return Resultado::DiferenciasPorAceptar;

  std::vector<Diferencia> diferencias;
  for (const Renglon& r : renglones_) {
    if (r.Cuadra) continue;
    // The amount carries its sign: 95 declared against 100 gives -5, which brings the computed
    // balance down to the count.
    diferencias.push_back({r.idFormaDePago, r.idPuntoVenta, r.idFormaDePago + QStringLiteral(" ") + r.idPuntoVenta,
                           r.Sobrante, r.Sobrante ? OperacionSobrante() : OperacionFaltante(),
                           r.MontoDeclarado - r.Monto});
  }
  // Accepted here means only that the rows are ready: no transaction is opened and the cache is
  // left alone.
  if (diferir_) {
    pendientes_.clear();
    for (const Diferencia& d : diferencias) pendientes_.push_back(fila(d));
    aceptada_ = true;
    return Resultado::Aceptada;
  }
  const Resultado res = escribir(diferencias, error);
  // After a failed write the count stays unaccepted with its verdicts fixed, so a new call tries
  // the same differences again.
  if (res == Resultado::Aceptada) aceptada_ = true;
  return res;
}

ConciliacionCaja::Resultado ConciliacionCaja::DeclararFaltante(const Monto& monto, QString& error) {
  error.clear();
  // Zero and negative amounts are refused, since the sign is turned below and a negative one would
  // become a positive movement.
  if (!(Monto() < monto)) return Resultado::Fallida;
  // Written at once even when differences are deferred; a report of 20 is stored as -20 and leaves
  // the rows and their acceptance unchanged.
  return escribir({{CajaVentas::FormaDePagoEfectivo(), QString(), QStringLiteral("FALTANTE REPORTADO POR USUARIO"),
                    false, OperacionFaltante(), -monto}},
                  error);
}

FilaMovimientoCaja ConciliacionCaja::fila(const Diferencia& d) const {
  FilaMovimientoCaja f;
  f.idCaja = idCaja_;
  f.idFormaDePago = d.forma;
  f.idPuntoVenta = d.punto;
  f.InfoAdic = d.info;
  f.InfoAdicComoEsta = true;
  f.Entrada = d.entrada;
  f.idOperacionCaja = d.operacion;
  f.Monto = d.monto;
  return f;
}

ConciliacionCaja::Resultado ConciliacionCaja::escribir(const std::vector<Diferencia>& diferencias, QString& error) {
  if (diferencias.empty()) return Resultado::Aceptada;
  bool cerrada = false;
  bool ok = db_.vBeginTrans();
  if (ok) {
    ok = paso(Paso::Bloqueo);
    if (ok) {
      // The lock is taken inside the transaction and before the first insert. A reason returned by
      // it ends the attempt as CajaCerrada, unlike other failures.
      const QString motivo = BloqueoCaja(db_, sesion_, cache_).Tomar(idCaja_);
      if (!motivo.isEmpty()) {
        error = motivo;
        cerrada = true;
        ok = false;
      }
    }
    MovimientosCaja movimientos(db_, sesion_, cache_);
    for (const Diferencia& d : diferencias) {
      if (!ok) break;
      FilaMovimientoCaja f = fila(d);
      ok = paso(Paso::Movimiento) && movimientos.AgregarFila(f);
    }
    if (ok) ok = paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) {
      // Read before the rollback, which could replace the last error; a reason already given by
      // the lock is kept.
      if (error.isEmpty()) error = db_.UltimoError().text();
      db_.vRollBackTrans();
    }
  } else {
    error = db_.UltimoError().text();
  }
  if (!ok) return cerrada ? Resultado::CajaCerrada : Resultado::Fallida;
  // Forgotten only after the commit, so that later readings do not rely on what was remembered
  // before these movements.
  cache_.Olvidar(idCaja_);
  return Resultado::Aceptada;
}
