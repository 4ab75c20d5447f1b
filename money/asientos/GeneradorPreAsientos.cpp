/*
 * Turns the fortnight into a half-open date range for SQL conditions, and stores entry lines while
 * remembering which entry already exists in the open transaction. A line that can't be stored
 * leaves its reason in motivo_ and gives false, so the calling step can stop there.
 */
#include "asientos/GeneradorPreAsientos.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

GeneradorPreAsientos::GeneradorPreAsientos(clsDB& db, const typePreAsiento& periodo) : db_(db), periodo_(periodo) {}

void GeneradorPreAsientos::EstablecerProgreso(IProgresoPreAsientos* progreso) {
  progreso_ = progreso ? progreso : &silencio_;
}

QDate GeneradorPreAsientos::InicioPeriodo(const typePreAsiento& p) {
  return QDate(p.Anno, p.Mes, p.Quincena == 2 ? 16 : 1);
}

QDate GeneradorPreAsientos::FinPeriodo(const typePreAsiento& p) {
  // The end is exclusive, so any time on the last day still matches: the second half of December
  // 2024 gives 2024-12-01 plus one month, 2025-01-01, whatever the month's length.
  return p.Quincena == 2 ? QDate(p.Anno, p.Mes, 1).addMonths(1) : QDate(p.Anno, p.Mes, 16);
}

QString GeneradorPreAsientos::CondicionFechasPeriodo(const clsSQLSyntaxEngine& s, const QString& Columna,
                                                     const typePreAsiento& preAsiento) {
  const QString inicio = s.Fecha(QDateTime(InicioPeriodo(preAsiento), QTime(0, 0)), false);
  const QString fin = s.Fecha(QDateTime(FinPeriodo(preAsiento), QTime(0, 0)), false);
  return QStringLiteral(" (") + Columna + QStringLiteral(">=") + inicio + QStringLiteral(" AND ") + Columna +
         QStringLiteral(" < ") + fin + QStringLiteral(") ");
}

QString GeneradorPreAsientos::CondicionFechasPeriodo(const QString& Columna) const {
  return CondicionFechasPeriodo(db_.Sintaxis(), Columna, periodo_);
}

bool GeneradorPreAsientos::GuardarLineaAsiento(clsPreAsientoDetalle& Linea, qint32 NumeroAsiento) {
  // An entry whose line this generator stored in the transaction still
  // open exists: its later lines do not look for it again. Outside a
  // transaction every line looks.
  const bool enTransaccion = db_.NivelTransaccion() > 0;
  // The number alone is not enough: an entry stored before a rollback is gone, so a match from an
  // earlier transaction must not skip the look-up.
  const bool existente = enTransaccion && ultimoAsiento_ == NumeroAsiento &&
                         serieUltimoAsiento_ == db_.SerieTransaccion();
  if (Linea.Guardar(NumeroAsiento, existente, &sentencias_)) {
    if (enTransaccion) {
      ultimoAsiento_ = NumeroAsiento;
      serieUltimoAsiento_ = db_.SerieTransaccion();
    }
    return true;
  }
  progreso_->ApagarProgreso();
  return fallar(Linea.Motivo());
}

bool GeneradorPreAsientos::fallar(const QString& motivo) {
  motivo_ = motivo;
  return false;
}
