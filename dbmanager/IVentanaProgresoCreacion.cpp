/*
 * Holds the interface's out-of-line destructor, which implementations in other libraries link to.
 */
#include "IVentanaProgresoCreacion.h"

IVentanaProgresoCreacion::~IVentanaProgresoCreacion() = default;
