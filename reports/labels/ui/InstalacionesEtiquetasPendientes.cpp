// PLACEHOLDER TO DELETE AT MERGE: empty bodies of the three installers of
// InstalacionesEtiquetas.h, so that the library links until the graphic
// printing and the two configuration windows bring their own definitions.
// Remove this file when those definitions arrive (a second definition will
// not link).
#include "labels/ui/InstalacionesEtiquetas.h"

void InstalarImpresionGraficaEtiquetas(clsEtiquetas&) {}
void InstalarVentanaConfiguracionEtiquetas(clsEtiquetas&) {}
void InstalarVentanaConfiguracionEtiquetasNativo(clsEtiquetas&) {}
