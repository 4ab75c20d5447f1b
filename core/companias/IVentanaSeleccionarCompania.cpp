/*
 * Gives the selection window interface's virtual destructor its single out-of-line definition.
 */
#include "companias/IVentanaSeleccionarCompania.h"

IVentanaSeleccionarCompania::~IVentanaSeleccionarCompania() = default;
