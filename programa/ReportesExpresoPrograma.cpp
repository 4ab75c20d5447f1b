/*
 * Turns each sending into a single call on a freshly built clsZelReportes, and answers false when
 * the group or the connector's application is not usable.
 */
#include "ReportesExpresoPrograma.h"

#include <limits>
#include <memory>

#include "RegistroServicios.h"
#include "aplicacion/ConectorModulos.h"
#include "engine/clsZelReportes.h"

bool ReportesExpresoPrograma::EnviarReporteExpreso(const QDateTime& fecha, qint32 grupo, qint32 forzar) {
  // The group is narrowed to 16 bits below: 32768 is refused here instead of turning into another
  // number.
  if (grupo < 0 || grupo > std::numeric_limits<qint16>::max()) return false;
  auto conector = std::make_shared<ConectorModulos>();
  if (!conector->Aplicacion()) return false;
  clsZelReportes reportes(std::move(conector));
  return reportes.EnviarReporteExpreso(fecha, static_cast<qint16>(grupo), forzar != 0);
}

void ReportesExpresoPrograma::Instalar() {
  RegistroServicios::Instalar<IReportesExpreso>(std::make_shared<ReportesExpresoPrograma>());
}
