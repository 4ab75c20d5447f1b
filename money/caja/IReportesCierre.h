#pragma once
#include <QString>
#include <QtGlobal>

// What a closing prints once its shift is written: the shift's report and
// the daily reports sent by mail. Called after the commit, never with a
// transaction open; by itself it prints nothing, so that a closing without
// the reports installed still closes.
class IReportesCierre {
 public:
  virtual ~IReportesCierre() = default;
  virtual void TrasCerrar(const QString& idCaja, qint32 idJornada) {
    Q_UNUSED(idCaja);
    Q_UNUSED(idJornada);
  }
};
