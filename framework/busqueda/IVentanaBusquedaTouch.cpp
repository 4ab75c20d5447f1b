/*
 * Defines the touch interface's virtual destructor out of line, defaulted.
 */
#include "busqueda/IVentanaBusquedaTouch.h"

IVentanaBusquedaTouch::~IVentanaBusquedaTouch() = default;
