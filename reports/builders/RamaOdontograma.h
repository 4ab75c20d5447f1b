#pragma once
#include <QList>
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;

// Report 129, "Consultorio dental - Odontograma": the dental charts whose
// ids the caller lists, one row per marked section of each chart, with the
// chart's picture (the design draws it from memory) and each tooth's
// state. The dental chart window prints the version it shows; the clinical
// history places the patient's initial and final chart with it as
// subreports. An empty list prints nothing.
class RamaOdontograma : public RamaReporte1 {
 public:
  static constexpr int kOdontograma = 129;
  // The ids of the charts to print.
  static constexpr const char* kOdontogramas = "Odontogramas";

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of those charts, each id bound.
  static void Consulta(const QList<qint64>& odontogramas, ConsultaListadoReporte& q);
};
