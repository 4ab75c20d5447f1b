/*
 * Turns the dated amounts of a sales listing into one line series and puts it on a chart control.
 * Llenar walks the report's recordset once, collecting the rows and their date span, puts the
 * cursor back, picks a granularity from the period and hands the rows to Puntos. Puntos folds each
 * date to its key and adds up the amounts; the labels are made from the keys afterwards.
 */
#include "GraficoVentasPorFecha.h"

#include <QMap>

#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "formato/FormatoValores.h"

namespace {
constexpr int kDiasPorDia = 31;     // up to a month: a point a day
constexpr int kDiasPorMes = 730;    // up to two years: a point a month

// A value that is already a date is taken as it is; other values go through the recordset's
// date-time conversion and lose their time of day.
QDate fechaDe(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  return clsRecordset::FechaHoraSinZonaDe(v).date();
}
}  // namespace

GraficoVentasPorFecha::Granularidad GraficoVentasPorFecha::DesdeLapso(const QDate& desde, const QDate& hasta) {
  qint64 dias = 1;
  // The +1 counts both ends: 1 to 31 March is 30 + 1 = 31 days, still daily; 1 March to 1 April is
  // 32 and goes monthly.
  if (desde.isValid() && hasta.isValid() && desde <= hasta) dias = desde.daysTo(hasta) + 1;
  if (dias <= kDiasPorDia) return Granularidad::Dia;
  if (dias <= kDiasPorMes) return Granularidad::Mes;
  return Granularidad::Anio;
}

QDate GraficoVentasPorFecha::Clave(const QDate& fecha, Granularidad g) {
  if (!fecha.isValid()) return {};
  switch (g) {
    case Granularidad::Dia: return fecha;
    case Granularidad::Mes: return QDate(fecha.year(), fecha.month(), 1);
    case Granularidad::Anio: return QDate(fecha.year(), 1, 1);
  }
  return fecha;
}

QString GraficoVentasPorFecha::Etiqueta(const QDate& fecha, Granularidad g) {
  if (!fecha.isValid()) return {};
  switch (g) {
    case Granularidad::Dia:
      return FormatoValores::nombreDiaAbreviado(fecha.dayOfWeek()) + u' ' + QString::number(fecha.day()) + u'/' +
             QString::number(fecha.month());
    case Granularidad::Mes:
      return FormatoValores::nombreMesAbreviado(fecha.month()) + u' ' + QString::number(fecha.year());
    case Granularidad::Anio:
      return QString::number(fecha.year());
  }
  return {};
}

QList<PuntoGrafico> GraficoVentasPorFecha::Puntos(const QList<Fila>& filas, Granularidad g) {
  // The map sorts by key, so walking it gives the points in date order; keying by label would sort
  // them as text.
  QMap<QDate, Monto> sumas;
  for (const Fila& f : filas) {
    if (!f.fecha.isValid()) continue;
    sumas[Clave(f.fecha, g)] += f.monto;
  }
  QList<PuntoGrafico> r;
  r.reserve(sumas.size());
  for (auto it = sumas.cbegin(); it != sumas.cend(); ++it) r.push_back({Etiqueta(it.key(), g), it.value()});
  return r;
}

QString GraficoVentasPorFecha::NombreSerie() { return QStringLiteral("Ventas"); }
QColor GraficoVentasPorFecha::ColorSerie() { return QColor(255, 128, 0); }

QList<PuntoGrafico> GraficoVentasPorFecha::Llenar(ReporteGrafico& r, const QString& grafico, const QString& controlFecha,
                                                 const QString& controlMonto) {
  QList<Fila> filas;
  QDate primera, ultima;
  if (clsRecordset* rs = r.Datos(); rs && rs->RecordCount() > 0) {
    const QString colFecha = r.Propiedad(controlFecha, QStringLiteral("Campo")).toString();
    const QString colMonto = r.Propiedad(controlMonto, QStringLiteral("Campo")).toString();
    const int posicion = rs->AbsolutePosition();
    const bool alFinal = rs->Eof();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
      const Fila f{fechaDe(rs->Valor(colFecha)), clsRecordset::MontoDe(rs->Valor(colMonto))};
      if (f.fecha.isValid()) {
        if (!primera.isValid() || f.fecha < primera) primera = f.fecha;
        if (!ultima.isValid() || f.fecha > ultima) ultima = f.fecha;
      }
      filas.push_back(f);
    }
    // Positions count from 1, so row 4 is MoveFirst plus 3 steps. A cursor that stood at the end
    // is already there after the loop.
    if (posicion > 0) {
      rs->MoveFirst();
      rs->Move(posicion - 1);
    } else if (!alFinal) {
      rs->MoveFirst();
    }
  }
  // The period the report was asked for, when the run knows it.
  const QDate desde = fechaDe(r.Propiedad(QString(), QStringLiteral("FechaDesde")));
  const QDate hasta = fechaDe(r.Propiedad(QString(), QStringLiteral("FechaHasta")));
  // One valid end is not enough: the rows' own span is then used. With no dated rows that counts
  // as one day, and Puntos returns nothing.
  const Granularidad g =
      desde.isValid() && hasta.isValid() ? DesdeLapso(desde, hasta) : DesdeLapso(primera, ultima);
  const QList<PuntoGrafico> puntos = Puntos(filas, g);
  if (puntos.isEmpty()) {
    r.FijarVisible(grafico, false);
    r.FijarSeriesGrafico(grafico, {});
    return puntos;
  }
  // Undoes the hiding that an earlier fill without points may have left.
  r.FijarVisible(grafico, true);
  r.FijarSeriesGrafico(grafico, {SerieGrafico{NombreSerie(), ColorSerie(), puntos}});
  return puntos;
}
