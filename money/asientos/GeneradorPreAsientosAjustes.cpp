// Balancing the period's entries and numbering them by date.
#include <QMap>
#include <QVariant>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "asientos/GeneradorPreAsientos.h"
#include "asientos/PasosPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// Closes the gap that rounding leaves between the debit and credit sides of a period's entries,
// and renumbers those entries in date order. The balancing takes an entry's debits minus its
// credits, summed here for the whole period or supplied by the caller for one entry, and moves
// that difference into the entry's first inexact line. A difference that cannot be absorbed goes
// to descuadrados_ and is not a failure; the balancing methods return false when a read or a write
// fails. The renumbering works on the entry headers inside one transaction and does not depend on
// the balancing.
const QString kCondicionPeriodo = QStringLiteral(
    " idCompania = ? AND InstanciaDB = ? AND Anno = ? AND Mes = "
    "? AND Quincena = ? ");

}  // namespace

// The values follow the order of the placeholders in kCondicionPeriodo, and of the same condition
// under alias D; a change to one needs the same change in the others. Callers append or prepend
// further values to suit their own statement.
QVariantList GeneradorPreAsientos::clavePeriodo() const {
  return {periodo_.idCompania, periodo_.InstanciaDB, periodo_.Anno, periodo_.Mes, periodo_.Quincena};
}

// Gives the currency's smallest unit, counted in the smallest unit Monto stores. With 4 stored
// decimals and a currency of 2, the loop runs twice and gives 100, that is 0.01. Without the
// currency service 2 decimals are assumed, and the clamping keeps the result at 1 or more.
qint64 GeneradorPreAsientos::UnidadUltimoDecimal() {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  int decimales = monedas ? monedas->NumeroDecimales() : 2;
  if (decimales < 0) decimales = 0;
  if (decimales > Monto::kDecimales) decimales = Monto::kDecimales;
  qint64 unidad = 1;
  for (int i = decimales; i < Monto::kDecimales; ++i) unidad *= 10;
  return unidad;
}

// Reads the period's lines once, sums them per entry in memory, and then writes to the entries
// that do not balance.
bool GeneradorPreAsientos::AjustarDecimales() {
  // The list describes one run over the period; AjustarRedondeoAsiento appends to it without
  // clearing it.
  descuadrados_.clear();
  // The sides are summed here, in fixed point: the engines' own sums of a
  // decimal column may pass through floating point.
  clsRecordset rs;
  if (!abrirFuente(rs,
                   QStringLiteral("SELECT NumeroAsiento, NumeroSubAsiento, DireccionFlujo, Exacto, TotalMonto FROM "
                                  "PreAsientosContablesDetalleAsientos WHERE") +
                       kCondicionPeriodo + QStringLiteral("ORDER BY NumeroAsiento, NumeroSubAsiento"),
                   clavePeriodo(), QStringLiteral("las líneas de los asientos para cuadrarlos"), true)) {
    progreso_->ApagarProgreso();
    return false;
  }
  // Running total of one entry: debits minus credits, the number of lines, which sets the
  // tolerance, and the line that may be changed.
  struct Suma {
    Monto diferencia;
    qint32 lineas = 0;
    bool inexacto = false;
    // The entry's first inexact line, as read here.
    LineaInexacta primera;
  };
  QMap<qint32, Suma> asientos;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The first line of an entry creates its total, starting from zero.
    Suma& s = asientos[rs.Entero(QStringLiteral("NumeroAsiento"))];
    const Monto m = rs.MontoCampo(QStringLiteral("TotalMonto"));
    const bool credito = rs.Entero(QStringLiteral("DireccionFlujo")) == 1;
    s.diferencia = credito ? s.diferencia - m : s.diferencia + m;
    ++s.lineas;
    // The rows come ordered by NumeroSubAsiento, so the line kept is the lowest-numbered inexact
    // one, the same that AjustarRedondeoAsiento selects.
    if (!rs.Logico(QStringLiteral("Exacto")) && !s.inexacto) {
      s.inexacto = true;
      s.primera = {rs.Entero(QStringLiteral("NumeroSubAsiento")), credito, m};
    }
  }
  // The totals are complete in memory, so the reading ends before lines of the same table are
  // updated.
  rs.Close();
  const qint32 total = static_cast<qint32>(asientos.size());
  qint32 paso = 0;
  for (auto it = asientos.cbegin(); it != asientos.cend(); ++it) {
    progreso_->NotificarProgreso(true, total, ++paso, PasosPreAsientos::kAjustandoDecimales);
    const Suma& s = it.value();
    if (s.diferencia.esCero()) continue;
    if (!s.inexacto) {
      descuadrados_.append({it.key(), s.diferencia, QStringLiteral("sin línea inexacta")});
      continue;
    }
    // The flag is not consulted here: an entry left unadjusted has already been listed with its
    // reason, and the loop goes on to the next. A false return stops the run.
    bool ajustado = false;
    if (!ajustarLineaInexacta(it.key(), s.diferencia, s.lineas, s.primera, ajustado)) {
      progreso_->ApagarProgreso();
      return false;
    }
  }
  progreso_->ApagarProgreso();
  return true;
}

// Balances a single entry whose difference and line count the caller already knows, so only the
// inexact line is read. A true return does not mean that the entry was changed; Ajustado tells
// that.
bool GeneradorPreAsientos::AjustarRedondeoAsiento(qint32 NumeroAsiento, const Monto& Diferencia, qint32 Lineas,
                                                  bool& Ajustado) {
  Ajustado = false;
  QVariantList clave = clavePeriodo();
  clave << NumeroAsiento;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        db_.Sintaxis().LimitarRegistrosSQL(
                            1, QStringLiteral("SELECT NumeroSubAsiento, DireccionFlujo, TotalMonto FROM "
                                              "PreAsientosContablesDetalleAsientos WHERE") +
                                   kCondicionPeriodo + QStringLiteral("AND NumeroAsiento = ? AND Exacto = ") +
                                   db_.Sintaxis().sFalse() + QStringLiteral(" ORDER BY NumeroSubAsiento")),
                        clave, {.soloAvance = true, .avisarError = false}))
    return fallar(QStringLiteral("No se pudo leer la línea inexacta del asiento %1: %2")
                      .arg(NumeroAsiento)
                      .arg(db_.UltimoError().text()));
  if (rs.Eof()) {
    descuadrados_.append({NumeroAsiento, Diferencia, QStringLiteral("sin línea inexacta")});
    return true;
  }
  const LineaInexacta primera{rs.Entero(QStringLiteral("NumeroSubAsiento")),
                              rs.Entero(QStringLiteral("DireccionFlujo")) == 1,
                              rs.MontoCampo(QStringLiteral("TotalMonto"))};
  rs.Close();
  return ajustarLineaInexacta(NumeroAsiento, Diferencia, Lineas, primera, Ajustado);
}

// Shared last step of both balancing paths. It either changes the line and sets Ajustado, or lists
// the entry with the reason and still returns true.
bool GeneradorPreAsientos::ajustarLineaInexacta(qint32 NumeroAsiento, const Monto& Diferencia, qint32 Lineas,
                                                const LineaInexacta& Linea, bool& Ajustado) {
  Ajustado = false;
  const qint32 linea = Linea.NumeroSubAsiento;
  const bool credito = Linea.Credito;
  const Monto& actual = Linea.TotalMonto;
  QVariantList clave = clavePeriodo();
  clave << NumeroAsiento;
  // Only rounding is absorbed: a larger difference is an error of the
  // source and stays for the accountant to see.
  const qint64 tope = UnidadUltimoDecimal() * qMax<qint32>(Lineas, 1);
  // The tolerance is one currency unit per line, in either direction. With a unit of 100, an entry
  // of three lines accepts up to 300, or 0.03; a difference of 0.04 is listed instead.
  const qint64 d = Diferencia.diezmilesimas();
  if (d > tope || d < -tope) {
    descuadrados_.append({NumeroAsiento, Diferencia, QStringLiteral("mayor que el redondeo")});
    return true;
  }
  // A credit line takes the difference as it is; a debit line the opposite.
  const Monto cambio = credito ? Diferencia : -Diferencia;
  // With debits of 100.00 and credits of 99.99 the difference is 0.01: a credit line of 99.99
  // becomes 100.00, while a debit line of 100.00 becomes 99.99.
  const Monto nuevo = actual + cambio;
  // A small debit line can be less than the difference: 0.01 less 0.02 would give -0.01, which
  // would turn its side around. A result of exactly zero is accepted.
  if (nuevo.esNegativo()) {
    descuadrados_.append({NumeroAsiento, Diferencia, QStringLiteral("la línea inexacta quedaría negativa")});
    return true;
  }
  // The two new values come first because the SET placeholders precede those of the period, the
  // entry and the line. Redondeo keeps the signed change, so TotalMonto minus Redondeo gives the
  // amount before this adjustment.
  QVariantList v{nuevo.toStringFijo(), cambio.toStringFijo()};
  v << clave << linea;
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE PreAsientosContablesDetalleAsientos SET TotalMonto = ?, "
                                           "Redondeo = ? WHERE") +
                                kCondicionPeriodo + QStringLiteral("AND NumeroAsiento = ? AND NumeroSubAsiento = ?"),
                            &n, v, {.avisarError = false}) ||
      n != 1)
    return fallar(QStringLiteral("No se pudo ajustar el redondeo del asiento %1: %2")
                      .arg(NumeroAsiento)
                      .arg(n == 0 ? QStringLiteral("la línea ya no existe") : db_.UltimoError().text()));
  Ajustado = true;
  return true;
}

// Renumbers all the period's entries or none: the negative numbers exist only between the two
// statements of one transaction.
bool GeneradorPreAsientos::ReordenarAsientos() {
  const QVariantList clave = clavePeriodo();
  // Chooses between the two forms of an update from a derived table: a join before SET for MySQL
  // and MariaDB, a FROM clause after SET for the others.
  const bool mariadb = db_.Sintaxis().SintaxisSQL() == esSQL_MySQL;
  // The numbers are first negated, so that giving out 1 to n never meets
  // an entry not yet renumbered; the lines follow their entry by the
  // cascading key. Then one statement numbers them by date, the entries
  // of one date in the order they were generated (negated: descending).
  const QString negar = QStringLiteral(
                            "UPDATE PreAsientosContablesDetalle SET "
                            "NumeroAsiento = -NumeroAsiento WHERE") +
                        kCondicionPeriodo + QStringLiteral("AND NumeroAsiento > 0");
  // If entries 1, 2 and 3 are dated the 5th, the 3rd and the 5th, they stand here as -1, -2 and
  // -3; -2 becomes 1, -1 becomes 2 and -3 becomes 3.
  const QString orden = QStringLiteral(
                            "SELECT NumeroAsiento AS Anterior, ROW_NUMBER() OVER "
                            "(ORDER BY FechaAsiento ASC, "
                            "NumeroAsiento DESC) AS Nuevo FROM "
                            "PreAsientosContablesDetalle WHERE") +
                        kCondicionPeriodo;
  // The period's condition on the entries under alias D.
  const QString condicionD = QStringLiteral(
      " D.idCompania = ? AND D.InstanciaDB = ? AND D.Anno = ? "
      "AND D.Mes = ? AND D.Quincena = ? ");
  // The numbering is materialised before any row changes (a join, never a
  // correlated subquery that would see rows already renumbered).
  const QString renumerar = mariadb ? QStringLiteral("UPDATE PreAsientosContablesDetalle D INNER JOIN (") + orden +
                                          QStringLiteral(
                                              ") R ON R.Anterior = D.NumeroAsiento SET "
                                              "D.NumeroAsiento = R.Nuevo WHERE") +
                                          condicionD
                                    : QStringLiteral(
                                          "UPDATE PreAsientosContablesDetalle AS D SET "
                                          "NumeroAsiento = R.Nuevo FROM (") +
                                          orden + QStringLiteral(") AS R WHERE R.Anterior = D.NumeroAsiento AND") +
                                          condicionD;
  // The period is bound twice, first for the numbering subquery and then for the updated rows;
  // both forms of the statement keep that order.
  QVariantList dobles = clave;
  dobles << clave;
  progreso_->NotificarProgreso(false, 0, 0, QString::fromUtf8("Reordenando Cronológicamente"));
  QString error;
  const auto fin = db_.EjecutarTransaccion([&] {
    // Keeps a message from an earlier pass out of the result, should the body be run again.
    error.clear();
    if (!db_.EjecutarSQLParam(negar, nullptr, clave, {.avisarError = false})) {
      error = db_.UltimoError().text();
      return false;
    }
    // Optional hook, called while the numbers are negative; returning false abandons the
    // renumbering.
    if (AntesDeRenumerar && !AntesDeRenumerar()) {
      error = QStringLiteral("interrumpido");
      return false;
    }
    if (!db_.EjecutarSQLParam(renumerar, nullptr, dobles, {.avisarError = false})) {
      error = db_.UltimoError().text();
      return false;
    }
    return true;
  });
  progreso_->ApagarProgreso();
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  // An empty message means that neither statement nor the hook reported a failure, so the
  // transaction's own error is taken.
  if (error.isEmpty()) error = db_.UltimoError().text();
  return fallar(QString::fromUtf8("No se pudieron reordenar los asientos por "
                                  "fecha; conservan la numeración con "
                                  "que se generaron: ") +
                error);
}
