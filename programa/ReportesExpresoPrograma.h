#pragma once
#include "reportes/IReportesExpreso.h"

// The daily reports by mail after a closing, sent by the report service:
// a report service object over a new connector for each sending.
class ReportesExpresoPrograma : public IReportesExpreso {
 public:
  // grupo: the group of reports (0 the daily ones); forzar non-zero sends
  // them even when the day's were sent already.
  bool EnviarReporteExpreso(const QDateTime& fecha, qint32 grupo, qint32 forzar) override;

  // Installs it as the program's IReportesExpreso.
  static void Instalar();
};
