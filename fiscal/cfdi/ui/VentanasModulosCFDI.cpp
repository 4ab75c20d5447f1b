/*
 * Sends the main window's review entry to the modal review dialog.
 */
#include "cfdi/ui/VentanasModulosCFDI.h"

#include "cfdi/ui/frmCFDI.h"

void VentanasModulosCFDI::MostrarCFDI(QWidget* dueno) { frmCFDI::Mostrar(dueno); }
