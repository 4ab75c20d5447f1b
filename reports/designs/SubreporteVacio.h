#pragma once
#include <QStringList>

class ReporteGrafico;

// The subreport designs that leave no trace on their host when their
// records are empty: not even their title band or their headings.
class SubreporteVacio {
 public:
  // The NoData hook: every band of the design is hidden for this run.
  static void Cancelar(ReporteGrafico& reporte);
  static const QStringList& Disenos();
};
