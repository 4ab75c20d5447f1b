#pragma once
#include "componente/DocumentoReporte.h"
#include "typeConfiguracionReporte.h"

// The configured graphic printer applied to a report's page settings, as
// the viewer does before it shows or prints a report.
class ImpresoraVisor {
 public:
  // The configuration's printer when it is installed (else the default
  // printer: empty), its tray, paper and orientation when above zero
  // (zero or less keeps the printer's and the design's own), its quality,
  // and its copies (less than one: one). Returns whether copies collate.
  static bool Aplicar(const typeConfiguracionReporte& config, bool impresoraInstalada, ConfiguracionPagina& pagina);
};
