/*
 * Defines the interface's destructor out of line, so its code lives in this library.
 */
#include "IVentanaIconoRespaldo.h"

IVentanaIconoRespaldo::~IVentanaIconoRespaldo() = default;
