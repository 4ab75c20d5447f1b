#pragma once
#include <functional>
#include <memory>

#include "caja/IReportesCierre.h"
#include "caja/SesionCaja.h"

class clsDB;
class IImpresoraNoFiscalCaja;
class IReportesExpreso;
class IServicioReportes;
class IVistaTextoCaja;
class IDialogosCaja;

// What a closing prints after its commit: the new shift's report with its
// expenses, once more without them where the database allows reports
// without expenses, and then the daily reports sent by mail as of the
// server's clock. Without a report service the report is shown on screen;
// with nowhere to show it either, the cashier is told.
class ReportesCierreJornada : public IReportesCierre {
 public:
  ReportesCierreJornada(clsDB& db, SesionCaja sesion, int anchoTexto,
                        std::shared_ptr<IImpresoraNoFiscalCaja> fiscal = {},
                        std::shared_ptr<IReportesExpreso> expreso = {},
                        std::shared_ptr<IServicioReportes> servicio = {},
                        std::shared_ptr<IVistaTextoCaja> vista = {}, std::shared_ptr<IDialogosCaja> dialogos = {});

  void TrasCerrar(const QString& idCaja, qint32 idJornada) override;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  int anchoTexto_;
  std::shared_ptr<IImpresoraNoFiscalCaja> fiscal_;
  std::shared_ptr<IReportesExpreso> expreso_;
  std::shared_ptr<IServicioReportes> servicio_;
  std::shared_ptr<IVistaTextoCaja> vista_;
  std::shared_ptr<IDialogosCaja> dialogos_;
};
