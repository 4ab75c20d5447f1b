#include "reportes/ReportesCierreJornada.h"

#include "IServicioReportes.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IReportesExpreso.h"
#include "reportes/ReporteJornada.h"

ReportesCierreJornada::ReportesCierreJornada(clsDB& db, SesionCaja sesion, int anchoTexto,
                                             std::shared_ptr<IImpresoraNoFiscalCaja> fiscal,
                                             std::shared_ptr<IReportesExpreso> expreso,
                                             std::shared_ptr<IServicioReportes> servicio)
    : db_(db),
      sesion_(std::move(sesion)),
      anchoTexto_(anchoTexto),
      fiscal_(fiscal ? std::move(fiscal) : std::make_shared<IImpresoraNoFiscalCaja>()),
      expreso_(expreso ? std::move(expreso) : std::make_shared<IReportesExpreso>()),
      servicio_(std::move(servicio)) {}

void ReportesCierreJornada::TrasCerrar(const QString& idCaja, qint32 idJornada) {
  if (idJornada <= 0) return;
  ReporteJornada reporte(db_, sesion_);
  ReporteJornada::Opciones o;
  o.idJornada = idJornada;
  reporte.Imprimir(idCaja, o, anchoTexto_, fiscal_.get(), servicio_.get());
  if (ReporteJornada::SinGastosPermitido(db_)) {
    o.IncluirGastos = false;
    reporte.Imprimir(idCaja, o, anchoTexto_, fiscal_.get(), servicio_.get());
  }
  expreso_->EnviarReporteExpreso(sesion_.Ahora(), 0, 0);
}
