/*
 * Carries one fiscal-printer filter from preparation to SQL: PrepararForm fills it, Mostrar may
 * replace it, and CondicionSQL writes it in the database's dialect. PrepararForm has to run first,
 * as the window starts from what it stored.
 */
#include "ConfiguracionFiscalQt.h"

#include "PantallaDialogos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/EstadoReportes.h"
#include "frmQryConfiguracionFiscal.h"

bool ConfiguracionFiscalQt::PrepararForm(const QDate& desde, const QDate& hasta, bool ofrecerNotas) {
  ofrecerNotas_ = ofrecerNotas;
  return FiltroImpresorasFiscales::Preparar(db_, desde, hasta, filtro_);
}

bool ConfiguracionFiscalQt::Mostrar() {
  if (!PantallaDialogos::Disponible("de documentos fiscales")) return false;
  frmQryConfiguracionFiscal f(filtro_, ofrecerNotas_, padre_);
  f.exec();
  // Cancelling keeps the prepared filter.
  if (!f.Aceptar()) return false;
  filtro_ = f.Filtro();
  return true;
}

QString ConfiguracionFiscalQt::CondicionSQL() const {
  return filtro_.CondicionSQL(clsSQLSyntaxEngine(db_.SintaxisSQL()));
}

void ConfiguracionFiscalQt::Instalar() {
  DialogoConfiguracionFiscal::InstalarFabrica([]() -> std::unique_ptr<DialogoConfiguracionFiscal> {
    // Looked up at each creation, so Instalar may run before a report state exists.
    const auto estado = EstadoReportes::Actual();
    if (!estado || !estado->clsDB()) return nullptr;
    return std::make_unique<ConfiguracionFiscalQt>(*estado->clsDB());
  });
}
