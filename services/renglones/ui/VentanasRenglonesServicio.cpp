/*
 * Installs the Qt editors for service lines and their supplies, each only when its service is not
 * yet available, so repeated calls change nothing.
 */
#include "renglones/ui/VentanasRenglonesServicio.h"

#include "RegistroServicios.h"
#include "renglones/IEditorInsumosServicio.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/ui/EditorInsumosServicioQt.h"
#include "renglones/ui/EditorLineaServicioQt.h"

void VentanasRenglonesServicio::Instalar() {
  if (!Servicio<IEditorLineaServicio>()->Disponible()) EditorLineaServicioQt::Instalar();
  if (!Servicio<IEditorInsumosServicio>()->Disponible()) EditorInsumosServicioQt::Instalar();
}
