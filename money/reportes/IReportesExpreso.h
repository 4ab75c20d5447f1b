#pragma once
#include <QDateTime>
#include <QtGlobal>

// The report service's daily reports sent by mail after a closing, as of
// the server's date and time. Until the report service installs its own,
// nothing is sent.
class IReportesExpreso {
 public:
  virtual ~IReportesExpreso() = default;
  // True when the reports were sent.
  virtual bool EnviarReporteExpreso(const QDateTime& fecha, qint32 a, qint32 b) {
    Q_UNUSED(fecha);
    Q_UNUSED(a);
    Q_UNUSED(b);
    return false;
  }
};
