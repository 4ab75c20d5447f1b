/*
 * Prints a shift that has just been closed and then sends the mailed reports. The constructor puts
 * a plain base object in place of a missing printer or mailer, so those two can be used unchecked;
 * the report service, text view and dialogs may stay null and are passed on as they are.
 */
#include "reportes/ReportesCierreJornada.h"

#include "IServicioReportes.h"
#include "caja/IDialogosCaja.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IReportesExpreso.h"
#include "reportes/ReporteJornada.h"
#include "reportes/ReportesCaja.h"

ReportesCierreJornada::ReportesCierreJornada(clsDB& db, SesionCaja sesion, int anchoTexto,
                                             std::shared_ptr<IImpresoraNoFiscalCaja> fiscal,
                                             std::shared_ptr<IReportesExpreso> expreso,
                                             std::shared_ptr<IServicioReportes> servicio,
                                             std::shared_ptr<IVistaTextoCaja> vista,
                                             std::shared_ptr<IDialogosCaja> dialogos)
    : db_(db),
      sesion_(std::move(sesion)),
      anchoTexto_(anchoTexto),
      fiscal_(fiscal ? std::move(fiscal) : std::make_shared<IImpresoraNoFiscalCaja>()),
      expreso_(expreso ? std::move(expreso) : std::make_shared<IReportesExpreso>()),
      servicio_(std::move(servicio)),
      vista_(std::move(vista)),
      dialogos_(std::move(dialogos)) {}

void ReportesCierreJornada::TrasCerrar(const QString& idCaja, qint32 idJornada) {
  // Closed shifts have ids above 0; ReportesCaja takes 0 as the current shift, which is not what a
  // closing prints.
  if (idJornada <= 0) return;
  ReportesCaja reportes(db_, sesion_, servicio_.get(), dialogos_.get());
  ReporteJornada::Opciones o;
  o.idJornada = idJornada;
  reportes.ImprimirJornada(idCaja, o, anchoTexto_, fiscal_.get(), vista_.get());
  // The second print reuses the same options with only the expenses switched off. The result of
  // either print is ignored, so a failed one stops neither the other nor the mail.
  if (ReporteJornada::SinGastosPermitido(db_)) {
    o.IncluirGastos = false;
    reportes.ImprimirJornada(idCaja, o, anchoTexto_, fiscal_.get(), vista_.get());
  }
  expreso_->EnviarReporteExpreso(sesion_.Ahora(), 0, 0);
}
