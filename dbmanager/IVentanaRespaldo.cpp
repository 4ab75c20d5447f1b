/*
 * Keeps the interface's destructor in this library, where implementations elsewhere find it.
 */
#include "IVentanaRespaldo.h"

IVentanaRespaldo::~IVentanaRespaldo() = default;
