/*
 * Registers the window class frmPos01 through FichaVenta's Registrar template.
 */
#include "pos01/ui/RegistroFichasPos01.h"

#include "pos01/ui/frmPos01.h"

void RegistrarFichasPos01() { FichaVenta::Registrar<frmPos01>(); }
