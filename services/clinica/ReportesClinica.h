#pragma once
#include <QString>
#include <QtGlobal>

#include "IServicioReportes.h"

// The clinic's two printed reports as the windows ask them of the report
// service, with typed values: the dental chart of one version (report 129,
// from the chart window) and a patient's clinical history with its initial
// and final charts (report 130, from the clinical record). The report
// composes its own query from the ids and codes; no query travels.
class ReportesClinica {
 public:
  static constexpr qint16 kOdontograma = 129;
  static constexpr qint16 kHistoriaClinica = 130;

  static IServicioReportes::Solicitud SolicitudOdontograma(qint32 idOdontograma);
  static IServicioReportes::Solicitud SolicitudHistoriaClinica(const QString& idCliente, const QString& idPaciente);

  // Runs them through the process's report service; true when printed.
  // Without one the user is told the report is not available.
  static bool ImprimirOdontograma(qint32 idOdontograma);
  static bool ImprimirHistoriaClinica(const QString& idCliente, const QString& idPaciente);
};
