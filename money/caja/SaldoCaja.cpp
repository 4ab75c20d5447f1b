/*
 * Sums the movements of a register's open shift, one query per method, so that the figures of one
 * result come from the same reading. The caller finds the latest closing first and passes its
 * movement number as the lower limit. A failed query gives no value, while a shift without
 * movements gives zeros, and callers must keep the two apart.
 */
#include "caja/SaldoCaja.h"

#include <QVariant>

#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// SUM over no rows is NULL in SQL, so an empty shift is turned into zero here.
Monto montoDe(clsRecordset& rs, const QString& campo) {
  return rs.EsNulo(campo) ? Monto() : rs.MontoCampo(campo);
}

}  // namespace

SaldoCaja::SaldoCaja(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

std::optional<SaldoCaja::Saldos> SaldoCaja::Leer(const QString& idCaja, qint32 idCierreAnterior) {
  clsRecordset rs;
  // The values follow the placeholders as they stand in the text, so the two payment forms of the
  // SELECT come before the filters. With rows of 100 in cash, -20 of change and 50 in another
  // form, Total is 130 and Efectivo 80.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT SUM(Monto) AS Total, SUM(CASE WHEN idFormaDePago IN (?, ?) THEN Monto ELSE 0 END) AS "
                         "Efectivo FROM MovimientoCaja WHERE idCaja = ? AND idJornada IS NULL AND idMovimiento > ? "
                         "AND idCompania = ? AND idSedeCompania = ? AND Anulado = ") +
              db_.Sintaxis().sFalse(),
          {CajaVentas::FormaDePagoEfectivo(), CajaVentas::FormaDePagoVuelto(), idCaja, idCierreAnterior,
           sesion_.idCompania, sesion_.idSedeCompania},
          {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  if (rs.Eof()) return Saldos{};
  return Saldos{montoDe(rs, QStringLiteral("Total")), montoDe(rs, QStringLiteral("Efectivo"))};
}

std::optional<SaldoCaja::Turno> SaldoCaja::LeerTurno(const QString& idCaja, qint32 idCierreAnterior) {
  // The annulled test sits inside each sum and not in the WHERE, because COUNT(*) must still count
  // annulled rows. Two live movements and one annulled give Movimientos 3, with sums over two.
  const QString vivo = QStringLiteral("Anulado = ") + db_.Sintaxis().sFalse();
  // `condicion` must be empty or begin with " AND", since it is appended to the annulled test.
  auto suma = [&](const QString& condicion, const char* alias) {
    return QStringLiteral("SUM(CASE WHEN ") + vivo + condicion + QStringLiteral(" THEN Monto ELSE 0 END) AS ") +
           QLatin1String(alias);
  };
  const QString sql =
      QStringLiteral("SELECT COUNT(*) AS Movimientos, ") + suma(QString(), "Total") + QStringLiteral(", ") +
      suma(QStringLiteral(" AND idFormaDePago IN (?, ?)"), "Efectivo") + QStringLiteral(", ") +
      suma(QStringLiteral(" AND idOperacionCaja = ?"), "Aperturas") +
      QStringLiteral(" FROM MovimientoCaja WHERE idCaja = ? AND idJornada IS NULL AND idMovimiento > ? AND "
                     "idCompania = ? AND idSedeCompania = ?");
  clsRecordset rs;
  // Reordering the sums in the text means reordering these values too: cash, change, opening, then
  // the filters.
  if (!db_.AbrirRsParam(rs, sql,
                        {CajaVentas::FormaDePagoEfectivo(), CajaVentas::FormaDePagoVuelto(),
                         CajaVentas::OperacionApertura(), idCaja, idCierreAnterior, sesion_.idCompania,
                         sesion_.idSedeCompania},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  Turno t;
  if (rs.Eof()) return t;
  t.Movimientos = rs.Entero(QStringLiteral("Movimientos"));
  t.Saldo = {montoDe(rs, QStringLiteral("Total")), montoDe(rs, QStringLiteral("Efectivo"))};
  t.Aperturas = montoDe(rs, QStringLiteral("Aperturas"));
  return t;
}

std::optional<Monto> SaldoCaja::SaldoFormaDePago(const QString& idCaja, qint32 idCierreAnterior,
                                                 const QString& forma) {
  // Cash fills the second place of the IN with the change form. Other forms repeat themselves
  // there, so one text with a fixed number of values serves both cases.
  const bool efectivo = forma.compare(CajaVentas::FormaDePagoEfectivo(), Qt::CaseInsensitive) == 0;
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT SUM(Monto) AS Total FROM MovimientoCaja WHERE idCaja = ? AND idJornada IS NULL AND "
                         "idMovimiento > ? AND idCompania = ? AND idSedeCompania = ? AND idFormaDePago IN (?, ?) AND "
                         "Anulado = ") +
              db_.Sintaxis().sFalse(),
          {idCaja, idCierreAnterior, sesion_.idCompania, sesion_.idSedeCompania, forma,
           efectivo ? CajaVentas::FormaDePagoVuelto() : forma},
          {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  if (rs.Eof()) return Monto();
  return montoDe(rs, QStringLiteral("Total"));
}
