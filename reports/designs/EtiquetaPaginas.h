#pragma once
#include <QString>
#include <QStringList>

class ReporteGrafico;

// The page text of the designs that number their pages with two hidden
// fields, lbNPDesde (the current page) and lbNPHasta (the page count), and
// the label lbNumeracionPaginas that shows "Página n de m". The label is
// filled each time the band that holds it is laid out; the component lays
// page headers and footers out again once the page count is known, so the
// total is right on every page.
class EtiquetaPaginas {
 public:
  // "Página " + actual + " de " + total.
  static QString Texto(const QString& actual, const QString& total);
  // Whether the design holds the three controls in the same band, and
  // which band that is (empty when it does not).
  static QString SeccionDeEtiqueta(const ReporteGrafico& reporte);
  // The Format hook: fills the label when the band being laid out is the
  // one that holds it; nothing otherwise.
  static void AlFormatear(ReporteGrafico& reporte, const QString& seccion);
  // The built-in designs that number their pages this way.
  static const QStringList& Disenos();
};
