/*
 * Answers the small lookups around an account statement: the party's name, its last payment, its
 * cached balances, their totals and the neighbouring party. Each query takes its table and column
 * names from DatosClaseCuenta, so one text serves customers, suppliers and staff, while the values
 * travel as parameters. Except for the name, everything is limited to the company and branch of
 * sesion_. The queries run with avisarError off, and a failure comes back in the same form as a
 * lookup that found no row.
 */
#include "cuentas/ConsultasEstadoCuenta.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString ConsultasEstadoCuenta::NombreActor(ClaseCuenta clase, const QString& codigo) {
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  // The staff table keeps the name in another column; the alias Descripcion lets the read below be
  // the same for the three classes.
  const QString nombre = clase == ClaseCuenta::Personal ? QStringLiteral("Nombre") : QStringLiteral("Descripcion");
  clsRecordset rs;
  // Eof is looked at only after the open succeeded, as the || stops at a failure. The other
  // lookups here rely on the same order.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT ") + nombre + QStringLiteral(" AS Descripcion FROM ") + d.tabla +
                            QStringLiteral(" WHERE ") + d.columna + QStringLiteral(" = ?"),
                        {db_.Sintaxis().ValorStrg(codigo)}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Descripcion"));
}

QDateTime ConsultasEstadoCuenta::UltimoPago(ClaseCuenta clase, const QString& codigo) {
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  clsRecordset rs;
  // A ledger without the last-payment column yet shows none.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MAX(FechaUltimoPago) AS FechaUltimoPago FROM MovimientoCuenta WHERE "
                                       "idCompania = ? AND idSedeCompania = ? AND ") +
                            d.columna + QStringLiteral(" = ? AND idCuenta = ?"),
                        {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(sesion_.idSedeCompania), sx.ValorStrg(codigo),
                         d.codigo},
                        {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.FechaHora(QStringLiteral("FechaUltimoPago"));
}

std::optional<ConsultasEstadoCuenta::Saldos> ConsultasEstadoCuenta::SaldosActor(ClaseCuenta clase,
                                                                                 const QString& codigo) {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  clsRecordset rs;
  // A party without a cached row gives nullopt, not zeros, so the caller can tell "not calculated"
  // from a balance of 0.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Actualizado, SaldoPendiente, SaldoVencido, SaldoVencido30, "
                                       "SaldoVencido60, SaldoVencido90 FROM ") +
                            DatosClaseCuenta::De(clase).tablaSaldos +
                            QStringLiteral(" WHERE id = ? AND idCompania = ? AND idSedeCompania = ?"),
                        {sx.ValorStrg(codigo), sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(sesion_.idSedeCompania)},
                        {.avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  Saldos s;
  s.Actualizado = rs.FechaHora(QStringLiteral("Actualizado"));
  s.Pendiente = rs.MontoCampo(QStringLiteral("SaldoPendiente"));
  s.Vencido = rs.MontoCampo(QStringLiteral("SaldoVencido"));
  s.Vencido30 = rs.MontoCampo(QStringLiteral("SaldoVencido30"));
  s.Vencido60 = rs.MontoCampo(QStringLiteral("SaldoVencido60"));
  s.Vencido90 = rs.MontoCampo(QStringLiteral("SaldoVencido90"));
  return s;
}

std::optional<ConsultasEstadoCuenta::Saldos> ConsultasEstadoCuenta::TotalesSaldos(ClaseCuenta clase) {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  clsRecordset rs;
  // Added up here: SQLite would add the amounts as doubles.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT SaldoPendiente, SaldoVencido, SaldoVencido30, SaldoVencido60, "
                                       "SaldoVencido90 FROM ") +
                            DatosClaseCuenta::De(clase).tablaSaldos +
                            QStringLiteral(" WHERE idCompania = ? AND idSedeCompania = ?"),
                        {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(sesion_.idSedeCompania)},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  // Actualizado keeps its default value here: the total is drawn from many rows, and the query
  // does not read their refresh times.
  Saldos s;
  // The Eof test above has not moved the recordset, so the loop starts on the first row. Rows of
  // 10.10 and 20.20 add up to exactly 30.30 in Monto.
  for (; !rs.Eof(); rs.MoveNext()) {
    s.Pendiente += rs.MontoCampo(QStringLiteral("SaldoPendiente"));
    s.Vencido += rs.MontoCampo(QStringLiteral("SaldoVencido"));
    s.Vencido30 += rs.MontoCampo(QStringLiteral("SaldoVencido30"));
    s.Vencido60 += rs.MontoCampo(QStringLiteral("SaldoVencido60"));
    s.Vencido90 += rs.MontoCampo(QStringLiteral("SaldoVencido90"));
  }
  return s;
}

std::optional<QString> ConsultasEstadoCuenta::ActorVecino(ClaseCuenta clase, const QString& codigo, bool adelante) {
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  // The comparison and the order must turn together. From B among parties A, B and C, forward
  // takes codes above B in ascending order and gets C; backward takes codes below B in descending
  // order and gets A. With the order left ascending, going back from C would land on A instead of
  // B.
  const QString sql = QStringLiteral("SELECT ") + d.columna +
                      QStringLiteral(" FROM MovimientoCuenta WHERE idCompania = ? AND idSedeCompania = ? AND idCuenta = ? AND ") +
                      d.columna + (adelante ? QStringLiteral(" > ?") : QStringLiteral(" < ?")) +
                      QStringLiteral(" ORDER BY ") + d.columna + (adelante ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
  clsRecordset rs;
  // One row is enough although a party may have many movements: the strict comparison has already
  // left out those of the current party, so the first row names the neighbour. Parties without
  // movements in this account and branch are passed over.
  if (!db_.AbrirRsParam(rs, sx.LimitarRegistrosSQL(1, sql),
                        {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(sesion_.idSedeCompania), d.codigo, codigo},
                        {.avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Texto(d.columna);
}
