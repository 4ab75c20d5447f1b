/*
 * Turns the run's typed values into a half-open period, its start included and its end excluded. A
 * section places the two marks of Condicion in its query and binds Valores to them, start first.
 */
#include "PeriodoSeccionResumen.h"

#include <QTime>

DeclaracionParametros& PeriodoSeccionResumen::Declarar(DeclaracionParametros& d, bool conDias) {
  using T = ParametrosReporte::Tipo;
  d.Toma(QStringLiteral("Desde"), T::Fecha)
      .Toma(QStringLiteral("Hasta"), T::Fecha)
      .Toma(QStringLiteral("PeriodoExacto"), T::Indicador)
      .Toma(QStringLiteral("idCaja"), T::Codigo);
  if (conDias) d.Toma(QStringLiteral("CantidadDias"), T::Entero);
  return d;
}

std::optional<PeriodoSeccionResumen> PeriodoSeccionResumen::Leer(const ParametrosReporte& p) {
  const QDateTime desde = p.LeerFecha(QStringLiteral("Desde"));
  const QDateTime hasta = p.LeerFecha(QStringLiteral("Hasta"));
  if (!desde.isValid() || !hasta.isValid() || hasta < desde) return std::nullopt;
  PeriodoSeccionResumen r;
  if (p.LeerIndicador(QStringLiteral("PeriodoExacto"))) {
    // The closing moment itself belongs to the cash day.
    r.inicio_ = desde;
    // With Fin excluded by Condicion, a Hasta of 18:30:00 ends the period at 18:30:01, so a sale
    // at 18:30:00 still counts.
    r.fin_ = hasta.addSecs(1);
  } else {
    r.inicio_ = QDateTime(desde.date(), QTime(0, 0));
    // A Hasta of 31 March at 15:00 gives 1 April 00:00, which takes in all of 31 March.
    r.fin_ = QDateTime(hasta.date().addDays(1), QTime(0, 0));
  }
  r.caja_ = p.LeerCodigo(QStringLiteral("idCaja")).trimmed();
  r.dias_ = p.LeerEntero(QStringLiteral("CantidadDias"), 0);
  return r;
}

QString PeriodoSeccionResumen::Condicion(const QString& campo) const {
  return QStringLiteral("(") + campo + QStringLiteral(" >= ? AND ") + campo + QStringLiteral(" < ?)");
}
