// PLACEHOLDER TO DELETE AT MERGE: the empty body of the native template
// window's installer of InstalacionesEtiquetas.h, so that the library links
// until that window brings its own definition. Remove this file (and the
// header, including the window's own instead) when it arrives: a second
// definition will not link.
#include "labels/ui/InstalacionesEtiquetas.h"

void InstalarVentanaConfiguracionEtiquetasNativo(clsEtiquetas&) {}
