#pragma once
// One run of a numbered report's branch on a test's database, as the report
// service runs it: the program as the report library sees it (the test sets
// its company values), its connector, the temporary report tables lent for
// the run and the run's context of module "REPORTES" and the report's key.
#include <QString>

#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "RegistroServicios.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/TablasTemporalesReporte.h"
#include "engine/clsZelReportes.h"

class CorridaReporteDePrueba {
 public:
  CorridaReporteDePrueba(::clsDB* db, int reporte)
      : app(db),
        conector_(std::make_shared<ConectorReportesDePrueba>(&app)),
        tablas_(std::make_shared<TablasTemporalesZel>()),
        reportes(conector_) {
    RegistroServicios::Instalar<TablasTemporalesReporte>(tablas_);
    contexto.Modulo = QStringLiteral("REPORTES");
    contexto.ClaveReporte = QStringLiteral("REPORTES_") + QString::number(reporte);
  }
  ~CorridaReporteDePrueba() { RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas_.get()); }
  CorridaReporteDePrueba(const CorridaReporteDePrueba&) = delete;
  CorridaReporteDePrueba& operator=(const CorridaReporteDePrueba&) = delete;

  AplicacionReportesDePrueba app;

 private:
  std::shared_ptr<ConectorReportesDePrueba> conector_;
  std::shared_ptr<TablasTemporalesZel> tablas_;

 public:
  clsZelReportes reportes;
  ContextoCorridaReporte contexto;
};
