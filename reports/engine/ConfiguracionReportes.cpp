#include "ConfiguracionReportes.h"

#include "ConfiguracionesPredeterminadas.h"
#include "EstadoReportes.h"

void ConfiguracionReportes::InicializarConfiguracionReportes(EstadoReportes&, ConfiguracionesPredeterminadas&) {}
void ConfiguracionReportes::PrepararTipoConfiguracionReportes(const QString&, const QString&,
                                                              typeConfiguracionReporte&) {}
typeConfiguracionReporte ConfiguracionReportes::DevolverConfigReportes(const ConfiguracionesPredeterminadas& tabla,
                                                                       qint32 tipo) {
  return tabla.Entrada(tipo);
}
void ConfiguracionReportes::RestablecerPredeterminadas(EstadoReportes&, ConfiguracionesPredeterminadas&) {}
bool ConfiguracionReportes::PermitirVentanaOpciones(bool permiso, bool, const QString&) { return permiso; }
void ConfiguracionReportes::PrepararEstado(EstadoReportes&, bool, ConfiguracionesPredeterminadas&, const QString&) {}
