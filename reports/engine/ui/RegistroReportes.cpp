#include "RegistroReportes.h"

#include <memory>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "engine/ServicioReportesZel.h"
#include "export/clsExportarExcelSmart.h"
#include "ServiciosReportes.h"
#include "ServiciosReportesZel.h"
#include "VentanasReportesPrograma.h"
#include "IAplicacion.h"
#include "aplicacion/ConectorModulos.h"
#include "dialogs/ui/RegistroDialogosReporte.h"
#include "dialogs/ui/ConfiguracionFiscalQt.h"
#include "designs/RegistroDisenos.h"
#include "computed/ConstructoresReporteTemporal.h"
#include "computed/TablasTemporalesZel.h"
#include "computed/ui/DeclaracionManualQt.h"
#include "computed/ui/frmReporteTemporal.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/ConstructorDatosReporte3.h"
#include "labels/ui/InstaladorEtiquetas.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace {
// Each request reaches the program through a connector of its own, which
// keeps the application alive while the report runs.
std::shared_ptr<IConectorModulos> NuevoConector() { return std::make_shared<ConectorModulos>(); }
}  // namespace

void RegistrarReportes() {
  RegistroServicios::Instalar<IServicioReportes>(std::make_shared<ServicioReportesZel>(&NuevoConector));
  RegistroServicios::Instalar<ServiciosReportes>(std::make_shared<ServiciosReportesZel>(&NuevoConector));
  RegistroServicios::Instalar<VentanasReportes>(std::make_shared<VentanasReportesPrograma>());
  RegistrarDialogosReporte();
  ConfiguracionFiscalQt::Instalar();
  RegistroDisenos::Registrar();
  TablasTemporalesZel::Instalar();
  ConstructoresReporteTemporal::RegistrarTodos();
  DeclaracionManualQt::Instalar();
  frmReporteTemporal::Instalar();
  // The first of the report data builders, over the branches that
  // registered themselves as the library loaded.
  ConstructorDatosReporte1::Instalar();
  // Then builder II, which builder I hands the keys of none of its tests.
  ConstructorDatosReporte2::Instalar();
  // And builder III, which builder II hands the keys of none of its entries.
  ConstructorDatosReporte3::Instalar();
  // The clean workbooks of the reports with their own columns, headed with
  // the current company's name.
  // Every label engine the service makes gets its windows; the program's
  // label printing goes through the shared one.
  InstaladorEtiquetas::Registrar(&NuevoConector);
  clsExportarExcelSmart::Instalar([] {
    const auto conector = NuevoConector();
    const IAplicacion* app = conector ? conector->Aplicacion() : nullptr;
    return app ? app->Compania_Nombre() : QString();
  });
}
