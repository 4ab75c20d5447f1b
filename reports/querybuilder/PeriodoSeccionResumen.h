#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <optional>

#include "SolicitudReporte.h"

// The period, cash register and day count that the daily sales summary
// hands each of its sections as typed values of the run, never as a
// condition text:
//   Desde, Hasta     the period's first and last moment (Fecha);
//   PeriodoExacto    true when the period is a cash day, from its opening
//                    to its closing moment; false (or absent) for whole days
//                    from the day of Desde to the end of the day of Hasta;
//   idCaja           a cash register code (absent or empty: every register);
//   CantidadDias     the period's length in whole days (the event log).
class PeriodoSeccionResumen {
 public:
  // Adds those names to a section's declaration; the day count only where
  // the section reads it.
  static DeclaracionParametros& Declarar(DeclaracionParametros& d, bool conDias);

  // The period of the run's values; nothing when Desde or Hasta is missing
  // or Hasta lies before Desde (a section never lists every date for want
  // of a period).
  static std::optional<PeriodoSeccionResumen> Leer(const ParametrosReporte& p);

  // "(campo >= ? AND campo < ?)" over the period; campo is a column of the
  // caller's own.
  QString Condicion(const QString& campo) const;
  QVariantList Valores() const { return {inicio_, fin_}; }

  QDateTime Inicio() const { return inicio_; }
  // The first moment after the period.
  QDateTime Fin() const { return fin_; }
  QString Caja() const { return caja_; }
  qint64 Dias() const { return dias_; }

 private:
  QDateTime inicio_, fin_;
  QString caja_;
  qint64 dias_ = 0;
};
