#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "componente/ReporteGrafico.h"
#include "numeros/Monto.h"

// The line chart of the day totals of a sales listing: one point per day,
// month or year, chosen by how long the period is (not by how many days had
// sales), each point keyed by its whole date, so the 5th of two different
// months are two points and a day never joins another month's.
class GraficoVentasPorFecha {
 public:
  enum class Granularidad { Dia, Mes, Anio };

  struct Fila {
    QDate fecha;
    Monto monto;
  };

  // Up to 31 days, one point a day; up to 730 days, one a month; longer
  // periods, one a year. Both ends count; an end that is not a date, or an
  // end before the start, counts as one day.
  static Granularidad DesdeLapso(const QDate& desde, const QDate& hasta);
  // The first day of the point a date falls in.
  static QDate Clave(const QDate& fecha, Granularidad g);
  // "lun 5/3", "mar 2026", "2026".
  static QString Etiqueta(const QDate& fecha, Granularidad g);
  // The points of the rows, in order of date: the amounts of the rows of one
  // point added up. Rows without a date have no place on the chart and are
  // left out.
  static QList<PuntoGrafico> Puntos(const QList<Fila>& filas, Granularidad g);

  // The series "Ventas" of the chart control from the rows of the report's
  // data: the dates of the column bound to the date control, the amounts of
  // the column bound to the amount control. The period is the one the run
  // was given (the report's properties "FechaDesde" and "FechaHasta"), else
  // the first to the last date of the rows. Without points the chart is
  // hidden. The data stays on the row it was on. Answers the points drawn.
  static QList<PuntoGrafico> Llenar(ReporteGrafico& r, const QString& grafico, const QString& controlFecha,
                     const QString& controlMonto);

  static QString NombreSerie();
  static QColor ColorSerie();
};
